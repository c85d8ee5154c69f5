#pragma once

#include <QHash>
#include <QVariantList>
#include <functional>

#include "framework/forms/ui/frm_basico.h"
#include "framework/settings/ui/editor_configuracao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/memory_table.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;

namespace banking {

class TEditorPercentual;

// "Configuração do Boleto": the bank-slip configuration row edited in a copy of its own and
// saved under the guard of the values read at opening. The settings centre hosts its body as
// the bank-slip page.
class TfrmBoletoConfig : public framework::TfrmBasicaBranco, public framework::IEditorConfiguracao {
    Q_OBJECT
public:
    explicit TfrmBoletoConfig(QWidget* parent = nullptr,
                              QString definicao = framework::kDefinicaoConexao);
    ~TfrmBoletoConfig() override;

    // The supported banks, as caption and stored ID_BANCO, in the order of the list.
    struct TBancoSuportado {
        const char* Legenda;
        const char* Nome;
    };
    static const QList<TBancoSuportado>& BancosSuportados();

    // The text editor of a column (the percentages included).
    QLineEdit* Campo(const QString& coluna) const { return FCampos.value(coluna); }
    TEditorPercentual* PercentualMulta = nullptr;
    TEditorPercentual* PercentualJuros = nullptr;
    QButtonGroup* Bancos = nullptr;      // ids: the position in BancosSuportados
    QButtonGroup* LayoutCNAB = nullptr;  // ids: the stored value (1 "c240", 0 "c400")
    QPushButton* btDirRetorno = nullptr;
    QPushButton* cxButton1 = nullptr;  // the remittance folder
    // The folder picker (title, starting folder); empty when cancelled. Tests put their own.
    std::function<QString(const QString& titulo, const QString& inicio)> EscolherPasta;

    const platform::db::MemoryTable& Configuracao() const { return FConfiguracao; }
    bool Inclusao() const { return FInclusao; }

    // IEditorConfiguracao
    QWidget* CorpoEditor() override { return pnCorpo; }
    QString AssinaturaDados() const override;
    bool GravarConfiguracao() override;
    void DescartarAlteracoes() override;
    void PrepararNaCentral() override;

protected:
    void showEvent(QShowEvent* evento) override;
    void btConfirmaClick() override;

private:
    void CriarControles();
    void Carregar();
    void Mostrar();
    void Editado(const QString& coluna, const QVariant& valor);
    void EscolherDiretorio(const QString& coluna);
    bool Salvar();

    QString FDefinicao;
    platform::db::MemoryTable FConfiguracao;
    bool FInclusao = false;
    QVariantList FValoresOriginais;
    bool FCarregado = false;
    bool FMostrando = false;
    bool FNaCentral = false;
    QHash<QString, QLineEdit*> FCampos;
};

}  // namespace banking
