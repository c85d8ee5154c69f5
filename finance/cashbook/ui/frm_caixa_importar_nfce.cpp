/*
 * Runs the dialog that posts the NFC-e movement of a period into the cash book. The constructor
 * builds the fields with today's date, fills the credit natures and prepares a repository as the
 * default import. Confirming turns the fields into plain values, hands them to the import and lets
 * its three-way result decide whether the dialog finishes, stays open for another try or blocks
 * further tries.
 */
#include "finance/cashbook/ui/frm_caixa_importar_nfce.h"

#include "finance/cashbook/ui/frm_caixa_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/ui/editor_data.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

namespace finance {

using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
namespace msg = mensagens_importacao_nfce;

TfrmCaixaImportarNFCe::TfrmCaixaImportarNFCe(QWidget* parent)
    : framework::TfrmBasicaBranco(parent) {
    setObjectName(QStringLiteral("frmCaixaImportarNFCe"));
    setWindowTitle(msg::kTitulo);
    lbDescTela->setText(QStringLiteral("Importar movimento de NFC-e"));
    auto* campos = new QFormLayout(pnCorpo);
    const auto data = [this](const char* nome) {
        auto* e = new platform::ui::TEditorData(pnCorpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->DefinirData(QDate::currentDate());
        return e;
    };
    edInicio = data("edInicio");
    edFim = data("edFim");
    edEmissao = data("edEmissao");
    edNatureza = new QComboBox(pnCorpo);
    edNatureza->setObjectName(QStringLiteral("edNatureza"));
    edNatureza->setMinimumWidth(280);
    campos->addRow(QString::fromUtf8("Início do período"), edInicio);
    campos->addRow(QStringLiteral("Fim do período"), edFim);
    campos->addRow(QString::fromUtf8("Data do lançamento"), edEmissao);
    campos->addRow(QString::fromUtf8("Natureza do crédito"), edNatureza);
    btConfirma->setText(QStringLiteral("Importar"));
    btConfirma->setToolTip(QStringLiteral("Importar (F12)"));

    FConexaoNaturezas = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    PreencherNaturezasCaixa(*FConexaoNaturezas, QStringLiteral("C"), *edNatureza);
    // This second connection belongs to the repository, because filling the natures closes the
    // connection it is given. The repository is built on a reference to it, so FConexao has to
    // stay alive as long as that import is in use.
    FConexao = std::make_unique<platform::db::Connection>(framework::kDefinicaoConexao);
    FImportacao = std::make_shared<TRepositorioLancamentosCaixa>(*FConexao);
}

void TfrmCaixaImportarNFCe::DefinirImportacao(std::shared_ptr<IImportacaoCaixaNFCe> Importacao) {
    FImportacao = std::move(Importacao);
}

TfrmCaixaImportarNFCe::~TfrmCaixaImportarNFCe() = default;

void TfrmCaixaImportarNFCe::btConfirmaClick() {
    // A disabled button ignores clicks, but this handler can also be called directly, so the state
    // is tested again before the question is asked.
    if (!btConfirma->isEnabled() ||
        TMensagemControl::ShowConfirmacao(msg::kConfirmar) != framework::mrYes)
        return;
    bool ok = false;
    // The blank first entry holds an invalid QVariant, so toInt fails and the nature goes out as
    // 0.
    int natureza = edNatureza->currentData().toInt(&ok);
    if (!ok)
        natureza = 0;
    // An empty editor becomes an invalid QDateTime, and a filled one becomes midnight of its day.
    const auto dia = [](const platform::ui::TEditorData* e) {
        return e->Vazio() ? QDateTime() : QDateTime(e->Data(), QTime(0, 0));
    };
    QString mensagem;
    const TConfirmacaoCadastro r = ImportarMovimentoNFCe(*FImportacao, natureza, dia(edEmissao),
                                                         dia(edInicio), dia(edFim), mensagem);
    switch (r) {
        case TConfirmacaoCadastro::ccRejeitada:
            TMensagemControl::ShowAviso(msg::kTitulo, mensagem);
            break;
        case TConfirmacaoCadastro::ccConfirmada:
            TMensagemControl::ShowInformacao(msg::kTitulo, msg::kEfetuado);
            // Only a confirmed import reaches the base handler; a rejected one keeps the button
            // enabled so the fields can be corrected.
            framework::TfrmBasicaBranco::btConfirmaClick();
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            // The commit may have taken effect, so another attempt could post the same movement
            // twice.
            btConfirma->setEnabled(false);
            TMensagemControl::ShowAviso(msg::kTitulo, mensagem);
            break;
    }
}

}  // namespace finance
