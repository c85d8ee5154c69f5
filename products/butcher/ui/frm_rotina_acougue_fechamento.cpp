/*
 * Asks for confirmation and closes one butcher routine. The closing itself is a function given to
 * the constructor, so the dialog knows only the number, the texts to show and whether that
 * function throws. Executar supplies the real one and turns the dialog's result into true or
 * false.
 */
#include "products/butcher/ui/frm_rotina_acougue_fechamento.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/app_info.h"
#include "platform/db/write_transaction.h"
#include "products/butcher/store/repositorio_rotina_acougue.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using namespace mensagens_fechamento_rotina;

TfrmRotinaAcougueFechamento::TfrmRotinaAcougueFechamento(int Numero, const QString& Descricao,
                                                         double Quantidade, TProcessar Processar,
                                                         QWidget* parent)
    : framework::TfrmBasicaBranco(parent),
      FNumero(Numero),
      FDescricao(Descricao),
      FQuantidade(Quantidade),
      FProcessar(std::move(Processar)) {
    setObjectName(QStringLiteral("frmRotinaAcougueFechamento"));
    setWindowTitle(kTitulo);
    lbDescTela->setText(kTitulo);
    auto* l = new QVBoxLayout(pnCorpo);
    // Padded with zeros to six digits: 42 is shown as "000042".
    lbRotina = new QLabel(QStringLiteral("Rotina: %1").arg(Numero, 6, 10, QChar('0')), pnCorpo);
    lbDescricao = new QLabel(Descricao, pnCorpo);
    lbDescricao->setWordWrap(true);
    // Two decimals in Brazilian notation whatever the system's locale: 1234.5 is shown as
    // "1.234,50".
    lbQuantidade = new QLabel(
        QStringLiteral("Quantidade: %1")
            .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Quantidade, 'f', 2)),
        pnCorpo);
    for (QLabel* r : {lbRotina, lbDescricao, lbQuantidade})
        l->addWidget(r);
}

void TfrmRotinaAcougueFechamento::btConfirmaClick() {
    // This answer is merely kept; nothing runs until the second question is confirmed. "No" is the
    // default in both, so a hasty Enter neither updates costs nor processes.
    const bool atualizarCusto =
        TMensagemControl::ShowConfirmacaoComTitulo(QStringLiteral("Confirmação"), kAtualizarCusto,
                                                   framework::MB_DEFBUTTON2) == framework::mrYes;
    if (TMensagemControl::ShowConfirmacaoComTitulo(QStringLiteral("Confirmação"), kProcessar,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // Returning normally counts as success. An exception is shown under the general guidance, and
    // the dialog closes as rejected, so Executar answers false.
    try {
        FProcessar(FNumero, atualizarCusto);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(kErro + QStringLiteral("\n") + platform::db::ErrorText(e));
        FecharCom(QDialog::Rejected);
        return;
    }
    FecharCom(QDialog::Accepted);
}

bool TfrmRotinaAcougueFechamento::Executar(int Numero, const QString& Descricao,
                                           double Quantidade) {
    // The dialog lives on the stack for the length of exec. The user's and the computer's names
    // are fetched when the closing runs, not when the dialog opens.
    TfrmRotinaAcougueFechamento janela(
        Numero, Descricao, Quantidade,
        [](int numero, bool atualizarCusto) {
            ProcessarRotinaAcougue(numero, atualizarCusto, framework::UsuarioSessao().Nome(),
                                   framework::NomeTerminal());
        },
        QApplication::activeWindow());
    return janela.exec() == QDialog::Accepted;
}

}  // namespace products
