// Shows each kind of message window, a notification and a nested wait window, saves a
// screenshot of each one into the folder given as the first argument and checks what the
// window shows: client size, title, visible buttons with their captions and the default
// button. Exits with 1 when a window differs from what the layout expects.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTimer>
#include <functional>
#include <iostream>

#include "framework/messages/core/configuracao_mensagens.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/messages/ui/frm_entrada_mensagem.h"

using namespace framework;

namespace {

// Nome is both the file name of the screenshot and the label of the summary line. A notification
// leaves Botoes and Padrao empty, because Conferir reads only a title from such a window.
struct TEsperado {
    QString Nome;
    int Largura = 548;  // client width; 0 = not checked
    QString Titulo;
    QStringList Botoes;  // visible buttons, right to left
    QString Padrao;      // caption of the default button, empty = none
};

// main has to set gPasta and attach gResumo to a device before the first Conferir, which writes to
// both. gFalhas counts windows that differ, not single differences, and decides the exit code.
QString gPasta;
QTextStream gResumo;
int gFalhas = 0;

// The fixed order of the list gives the right-to-left order that TEsperado::Botoes is compared
// with. isHidden is asked instead of isVisible, so the answer depends on the button's own state
// and not on whether its window is on screen.
QStringList BotoesVisiveis(const TfrmMensagemVCL* j) {
    QStringList lista;
    for (const QPushButton* b :
         {static_cast<QPushButton*>(j->btnPrimario), static_cast<QPushButton*>(j->btnSecundario),
          static_cast<QPushButton*>(j->btnTerciario),
          static_cast<QPushButton*>(j->btnCancelarEspera)}) {
        if (!b->isHidden()) {
            // Qt writes a literal ampersand in a button caption as "&&"; it is folded back so that
            // the expected captions can be written as the user reads them.
            lista << b->text().replace("&&", "&");
        }
    }
    return lista;
}

// Takes the screenshot before comparing, so a window that differs still leaves its picture. The
// differences are collected instead of stopping at the first: a width of 540 where 548 is expected
// adds "largura 540 (esperada 548)" and the title and buttons are still compared.
void Conferir(QWidget* janela, const TEsperado& e) {
    janela->grab().save(gPasta + "/" + e.Nome + ".png");
    QStringList erros;
    QString titulo;
    QStringList botoes;
    QString padrao;
    if (auto* j = qobject_cast<TfrmMensagemVCL*>(janela)) {
        titulo = j->windowTitle();
        botoes = BotoesVisiveis(j);
        padrao = j->BotaoPadrao() ? j->BotaoPadrao()->text().replace("&&", "&") : QString();
    } else if (auto* n = qobject_cast<TfrmNotificacaoVCL*>(janela)) {
        titulo = n->lblTitulo->text();
    }
    if (e.Largura > 0 && janela->width() != e.Largura) {
        erros << QString("largura %1 (esperada %2)").arg(janela->width()).arg(e.Largura);
    }
    if (titulo != e.Titulo) {
        erros << QString("titulo '%1' (esperado '%2')").arg(titulo, e.Titulo);
    }
    if (botoes != e.Botoes) {
        erros
            << QString("botoes [%1] (esperados [%2])").arg(botoes.join(", "), e.Botoes.join(", "));
    }
    if (padrao != e.Padrao) {
        erros << QString("padrao '%1' (esperado '%2')").arg(padrao, e.Padrao);
    }
    gResumo << e.Nome << ": " << janela->width() << "x" << janela->height() << " '" << titulo
            << "' [" << botoes.join(", ") << "] padrao '" << padrao << "'"
            << (erros.isEmpty() ? QString(" OK") : " ERRO: " + erros.join("; ")) << "\n";
    // A window with three differences still adds only 1.
    gFalhas += erros.isEmpty() ? 0 : 1;
}

// Checks the next modal window once it is on screen and answers it with its default button.
void QuandoModal(const TEsperado& esperado, std::function<void(QWidget*)> depois = {}) {
    // Call QuandoModal before the call that opens the window, since that call blocks until the
    // window is answered. The timer then fires inside the window's own event loop and keeps firing
    // until a modal window exists. It lives on the heap because this function returns before the
    // first timeout.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, esperado, depois] {
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr) {
            return;
        }
        // Stopped before the check and the answer, so that events processed meanwhile cannot run
        // this callback a second time. deleteLater is used because the timer is still emitting its
        // signal here.
        timer->stop();
        timer->deleteLater();
        Conferir(w, esperado);
        if (depois) {
            depois(w);
        } else if (auto* j = qobject_cast<TfrmMensagemVCL*>(w)) {
            // The click ends the modal loop, and the blocked Show call in main returns. A window
            // answered this way must therefore have a default button.
            j->BotaoPadrao()->click();
        }
    });
    timer->start();
}

}  // namespace

int main(int argc, char** argv) {
    // Has to happen before the application object is built, because its constructor loads the
    // platform plugin. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    TAplicacaoMensagens app(argc, argv);
    gPasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath() + "/screenshots";
    QDir().mkpath(gPasta);
    QFile arquivoResumo(gPasta + "/resumo.txt");
    arquivoResumo.open(QIODevice::WriteOnly | QIODevice::Truncate);
    gResumo.setDevice(&arquivoResumo);

    InstalarJanelasMensagens();
    TMensagemControl::ConfigurarHistorico(200);
    TMensagemControl::SetOperador("DEMONSTRACAO");
    const QString naoFoi = QString::fromUtf8("Não foi possível concluir");
    const QString confirmacao = QString::fromUtf8("Confirmação");

    // Each modal step has this shape: first the expectation is queued, then the blocking call
    // opens the window it describes.
    QuandoModal({"aviso", 548, "Estoque insuficiente", {"Entendido"}, "Entendido"});
    TMensagemControl::ShowAviso("Estoque insuficiente",
                                "O produto 123 tem 2 unidades.\r\n\r\nConfira o pedido\r\n"
                                "Reduza a quantidade ou escolha outro produto.");
    QuandoModal({"informacao", 548, "Tabela atualizada", {"Entendido"}, "Entendido"});
    TMensagemControl::ShowInformacao("Tabela atualizada", "A tabela IBPT foi carregada.");
    QuandoModal({"sucesso", 548, "Nota autorizada", {"Entendido"}, "Entendido"});
    TMensagemControl::ShowSucesso("Nota autorizada", "Protocolo 135240000000001.");
    QuandoModal({"erro", 548, naoFoi, {"Entendido"}, "Entendido"});
    TMensagemControl::ShowErro("Falha ao gravar.\nDetalhes: violacao de chave estrangeira");
    // The flag 256 is 0x0100, MB_DEFBUTTON2, so the second button, "Não", is expected as the
    // default.
    QuandoModal({"confirmacao",
                 548,
                 confirmacao,
                 {"Sim", QString::fromUtf8("Não")},
                 QString::fromUtf8("Não")});
    TMensagemControl::ShowConfirmacao("Excluir o cliente selecionado?", 256);
    QuandoModal({"ok_cancelar", 548, "Gravar", {"OK", "Cancelar"}, "OK"});
    TMensagemControl::ShowOkCancelar("Gravar", "Gravar as alteracoes?");
    QuandoModal({"tres_botoes",
                 548,
                 "Abrir aba",
                 {"Usar aba aberta", "Abrir nova aba", "Cancelar"},
                 "Usar aba aberta"});
    TMensagemControl::EscolherAberturaDeAba("Clientes");
    QuandoModal({"falha", 548, naoFoi, {"Entendido"}, "Entendido"});
    TMensagemControl::TratarExcecao(nullptr,
                                    std::make_exception_ptr(std::runtime_error("disco cheio")));
    // The callback replaces the click on the default button: the input is left with mrCancel and
    // the value 1 is never confirmed.
    QuandoModal({"entrada", 548, "Quantidade", {"Confirmar", "Cancelar"}, "Confirmar"},
                [](QWidget* w) { static_cast<TfrmMensagemVCL*>(w)->done(mrCancel); });
    double quantidade = 1;
    TMensagemControl::SolicitarQuantidade("Quantidade", "Informe a quantidade", quantidade, 0, 99);
    QStringList linhas;
    for (int i = 1; i <= 200; ++i) {
        linhas << QString("%1  item de relatorio").arg(i, 4);
    }
    QuandoModal(
        {"relatorio", 693, "Relatorio", {"Fechar", "Imprimir", "Copiar para suporte"}, "Fechar"});
    TMensagemControl::ShowRelatorioTexto("Relatorio", linhas.join('\n'));

    // A notification does not block, so it is checked directly after the call and needs no
    // QuandoModal.
    TMensagemControl::NotificarSucesso("Arquivo gerado", "SPED gravado em DOCUMENTOS.", 0);
    auto* exibidor = dynamic_cast<TExibidorQt*>(TMensagemControl::Exibidor().get());
    Conferir(exibidor->Notificacao(0), {"notificacao", 416, "Arquivo gerado", {}, ""});

    // The inner wait takes over the single wait window and brings a "Cancelar" button. Once it is
    // concluded the same check must find no button, because the outer wait was not started as
    // cancellable.
    const TIdEspera externa = TMensagemControl::IniciarEspera("Lendo notas", 3, 10, true);
    const TIdEspera interna =
        TMensagemControl::IniciarEsperaCancelavel("Enviando lote 12", 1, 4, true);
    TMensagemControl::AtualizarProgressoEtapa(interna, "Assinatura", "Enviando lote 12", 2, 5, 1,
                                              4);
    Conferir(exibidor->JanelaEspera(),
             {"espera_aninhada", 548, "Aguarde um momento", {"Cancelar"}, ""});
    TMensagemControl::ConcluirEspera(interna);
    Conferir(exibidor->JanelaEspera(), {"espera_externa", 548, "Aguarde um momento", {}, ""});
    TMensagemControl::ConcluirEspera(externa);

    // gResumo is global but writes to a file object local to main, so its buffer has to reach the
    // file before main returns.
    gResumo.flush();
    std::cout << "screenshots in " << gPasta.toStdString() << ", " << gFalhas << " mismatch(es)"
              << std::endl;
    // The service lets go of its windows while app still exists, as widgets must not outlive the
    // application object. The raw pointer exibidor is not to be used after this.
    TMensagemControl::Encerrar();
    TMensagemControl::DefinirExibidor(nullptr);
    return gFalhas == 0 ? 0 : 1;
}
