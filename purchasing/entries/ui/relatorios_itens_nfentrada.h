#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/startup/store/dtm_conn.h"

namespace framework {
class TUsuario;
}

namespace purchasing {

enum class TRelatorioItensNFEntrada { riEtiquetaGondola, riPrecificacao };

inline const QString kMsgItensNaoLocalizados =
    QString::fromUtf8("Itens não localizados para esta nota!");

// The two printouts of an entry's items: "rpEtiquetaGondola" (A4, two labels per row over
// DBBuscaItens) and "rpPrecificacao" (A4 portrait over DBBuscaItens, DBEmpresa and
// DBqryBusca).
class TdmRelatoriosItensNFEntrada {
public:
    explicit TdmRelatoriosItensNFEntrada(const QString& Definicao = framework::kDefinicaoConexao);
    static platform::report::ReportDefinition EtiquetaGondola();
    static platform::report::ReportDefinition Precificacao();
    // The entry's items with their suggested prices (EErro "Itens não localizados para esta
    // nota!" without any); for pricing also the entry's header and the company.
    framework::TRelatorioPtr Carregar(int Nota, TRelatorioItensNFEntrada Tipo) const;

private:
    QString FDefinicao;
};

// The preview of one of them, without filters.
class TfrmPreviaItensNFEntrada : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaItensNFEntrada(QWidget* parent = nullptr);
    void Configurar(int Nota, TRelatorioItensNFEntrada Tipo,
                    const QString& Definicao = framework::kDefinicaoConexao);
    // Opens the preview under the menu key "btnMovNFEntrada".
    static TfrmPreviaItensNFEntrada* Exibir(QWidget* Dono, const framework::TUsuario& Usuario,
                                            int Nota, TRelatorioItensNFEntrada Tipo);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FNota = 0;
    TRelatorioItensNFEntrada FTipo = TRelatorioItensNFEntrada::riEtiquetaGondola;
    QString FDefinicao = framework::kDefinicaoConexao;
};

}  // namespace purchasing
