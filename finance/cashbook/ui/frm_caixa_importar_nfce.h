#pragma once

#include "finance/cashbook/store/repositorio_lancamentos_caixa.h"
#include "framework/forms/ui/frm_basico.h"

#include <memory>

class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace finance {

namespace mensagens_importacao_nfce {
inline const QString kTitulo = QStringLiteral("Importar NFC-e");
inline const QString kConfirmar =
    QString::fromUtf8("Deseja importar o movimento de NFC-e do período informado?");
inline const QString kEfetuado = QString::fromUtf8("Lançamento de NFC-e efetuado no caixa.");
}  // namespace mensagens_importacao_nfce

// "Importar NFC-e": the period, the launch date and the credit nature of the import of the
// point-of-sale sales into the cash book. After an unknown commit outcome "Importar" stays
// disabled for the dialog's life.
class TfrmCaixaImportarNFCe : public framework::TfrmBasicaBranco {
    Q_OBJECT
public:
    explicit TfrmCaixaImportarNFCe(QWidget* parent = nullptr);
    ~TfrmCaixaImportarNFCe() override;

    platform::ui::TEditorData* edInicio = nullptr;
    platform::ui::TEditorData* edFim = nullptr;
    platform::ui::TEditorData* edEmissao = nullptr;
    QComboBox* edNatureza = nullptr;

    // The import the dialog runs (its own repository by default; a test hands another).
    void DefinirImportacao(std::shared_ptr<IImportacaoCaixaNFCe> Importacao);

protected:
    void btConfirmaClick() override;

private:
    std::unique_ptr<platform::db::Connection> FConexaoNaturezas;
    std::unique_ptr<platform::db::Connection> FConexao;
    std::shared_ptr<IImportacaoCaixaNFCe> FImportacao;
};

}  // namespace finance
