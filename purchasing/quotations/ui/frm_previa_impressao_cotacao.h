#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "purchasing/quotations/core/dados_impressao_cotacao.h"
#include "purchasing/quotations/ui/relatorios_cotacao.h"

#include <memory>

namespace purchasing {

enum class TFormatoRelatorioCotacao { fcImpressao, fcApuracao, fcMapa };

// "Cotação de preços": the preview of one stored quotation in one of its three prints, made
// as soon as the tab shows (no filters).
class TfrmPreviaImpressaoCotacao : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaImpressaoCotacao(QWidget* parent = nullptr);
    // Consulta answers the three reads (one object for all of them).
    template <class T>
    void DefinirConsulta(std::shared_ptr<T> Consulta) {
        FConsulta = Consulta;
        FConsultaApuracao = Consulta;
        FConsultaMapa = Consulta;
    }
    void Configurar(int Codigo, TFormatoRelatorioCotacao Formato);
    int Codigo() const { return FCodigo; }
    TFormatoRelatorioCotacao Formato() const { return FFormato; }

    // Opens the preview tab under the rights of the menu item "btnCotacaoProduto".
    static TfrmPreviaImpressaoCotacao* Exibir(QWidget* Dono, int Codigo,
                                              TFormatoRelatorioCotacao Formato);

protected:
    bool PossuiFiltros() const override { return false; }
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    std::shared_ptr<IConsultaImpressaoCotacao> FConsulta;
    std::shared_ptr<IConsultaApuracaoCotacao> FConsultaApuracao;
    std::shared_ptr<IConsultaMapaCotacao> FConsultaMapa;
    TdmImpressaoCotacao FRelatorio;
    int FCodigo = 0;
    TFormatoRelatorioCotacao FFormato = TFormatoRelatorioCotacao::fcImpressao;
};

inline const QString kMenuCotacaoProduto = QStringLiteral("btnCotacaoProduto");

}  // namespace purchasing
