/*
 * Runs the generation from the main window, in the window's own thread. btConfirmaClick checks the
 * settings, locks the buttons and calls TBD::GerarArquivo, which calls Progresso before each row.
 * Progresso repaints and lets pending events run, and one of these can be btCancelaClick, which
 * sets FCancelar. Progresso then returns false, and the generation ends without replacing the
 * file.
 */
#include "tools/utilities/pricecheck/ui/frm_principal_tcp.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/core/config_ini.h"
#include "tools/utilities/pricecheck/core/arquivo_tcp.h"
#include "tools/utilities/pricecheck/ui/frm_config_tcp.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tools::pricecheck {

using framework::TMensagemControl;

namespace {

// The progress is repainted at most this often.
constexpr qint64 kIntervaloPinturaMs = 50;
// Pending events (a cancel among them) are taken at most this often, and the row after the
// one that took a cancel is not written: checking the events at every row would double the
// time of a long file.
constexpr qint64 kIntervaloEventosMs = 1;

// An EErro gives its text as a QString without conversion; the bytes of other exceptions are read
// as UTF-8.
QString TextoErro(const std::exception& e) {
    if (const auto* erro = dynamic_cast<const platform::base::EErro*>(&e)) {
        return erro->Mensagem();
    }
    return QString::fromUtf8(e.what());
}

}  // namespace

TfrmPrincipal::TfrmPrincipal(TBD& bd, framework::TConfigINI& config, QWidget* parent)
    : TfrmBasicaBranco(parent), FBD(bd), FConfig(config) {
    setObjectName(QStringLiteral("frmPrincipal"));
    setWindowTitle(QStringLiteral("Morlan TCP"));
    // CustomizeWindowHint drops the default title bar buttons, so each wanted one is listed;
    // maximize is left out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    lbDescTela->setText(QStringLiteral("Gerador de arquivo para Consulta de Produtos"));
    btConfirma->setText(QStringLiteral("Gerar arquivo [f12]"));
    btConfirma->setDefault(true);
    btCancela->setText(QStringLiteral("Cancelar [Esc]"));

    auto* corpo = new QVBoxLayout(pnCorpo);
    gbAndamento = new QGroupBox(QStringLiteral(" Andamento "), pnCorpo);
    gbAndamento->setObjectName(QStringLiteral("gbAndamento"));
    auto* andamento = new QVBoxLayout(gbAndamento);
    pgbTotal = new QProgressBar(gbAndamento);
    pgbTotal->setObjectName(QStringLiteral("pgbTotal"));
    pgbTotal->setValue(0);
    andamento->addWidget(pgbTotal);
    corpo->addWidget(gbAndamento);

    btnConfigurar = new QPushButton(QStringLiteral("Configurar"), pnBotton);
    btnConfigurar->setObjectName(QStringLiteral("btnConfigurar"));
    // An auto-default button takes over Enter while it has the focus; without this, Enter could
    // open the settings and not start the generation.
    btnConfigurar->setAutoDefault(false);
    // The cast relies on the base form laying out pnBotton with a QHBoxLayout; position 0 puts the
    // button to the left of the others.
    static_cast<QHBoxLayout*>(pnBotton->layout())->insertWidget(0, btnConfigurar);
    setTabOrder(btConfirma, btCancela);
    setTabOrder(btCancela, btnConfigurar);

    connect(btnConfigurar, &QPushButton::clicked, this, &TfrmPrincipal::btnConfigurarClick);
    AbrirConfiguracao = [this] {
        TfrmConfig janela(FConfig.TCP(), this);
        janela.exec();
    };
}

void TfrmPrincipal::btnConfigurarClick() {
    AbrirConfiguracao();
}

void TfrmPrincipal::btCancelaClick() {
    // Set before the base handler closes the window. Outside a run it has no effect, since
    // btConfirmaClick clears it at the start.
    FCancelar = true;
    TfrmBasicaBranco::btCancelaClick();
}

bool TfrmPrincipal::Progresso(int registro, int total) {
    // isValid comes first because an invalidated timer has no meaningful elapsed time. The first
    // and the last row are always painted: a run of 6 rows that takes under 50 ms shows 1 and 6.
    if (!FPintura.isValid() || FPintura.elapsed() >= kIntervaloPinturaMs || registro == total) {
        gbAndamento->setTitle(QStringLiteral("Gerando registro %1 de %2").arg(registro).arg(total));
        pgbTotal->setMaximum(total);
        pgbTotal->setValue(registro);
        FPintura.restart();
    }
    if (!FEventos.isValid() || FEventos.elapsed() >= kIntervaloEventosMs) {
        QApplication::processEvents();
        FEventos.restart();
    }
    // Read after the events, so a cancel taken at this row already stops this row.
    return !FCancelar;
}

void TfrmPrincipal::btConfirmaClick() {
    // Progresso handles events during a run, so a second confirm can arrive while the first is
    // still on the stack.
    if (FGerando) {
        return;
    }
    framework::TConfigINITCP& tcp = FConfig.TCP();
    const QString erro =
        VerificarConfiguracaoTCP(tcp.Modelo(), tcp.Caminho(), tcp.NomeArquivo(), tcp.Separador());
    if (!erro.isEmpty()) {
        TMensagemControl::ShowErro(erro);
        return;
    }
    // Folder and name are trimmed as in the check, so the path written is the one that was
    // checked.
    const QString arquivo = QDir(tcp.Caminho().trimmed()).filePath(tcp.NomeArquivo().trimmed());
    FGerando = true;
    FCancelar = false;
    btConfirma->setEnabled(false);
    btnConfigurar->setEnabled(false);
    // A maximum of 0 would turn the bar into a busy indicator.
    pgbTotal->setMaximum(1);
    pgbTotal->setValue(0);
    // Makes the first row of this run paint and take events at once, whatever time the last run
    // left.
    FPintura.invalidate();
    FEventos.invalidate();
    try {
        const bool terminou = FBD.GerarArquivo(arquivo, tcp.Separador(),
                                               [this](int r, int t) { return Progresso(r, t); });
        if (terminou) {
            TMensagemControl::ShowCaixa(QStringLiteral("Geração do arquivo terminada com sucesso!"),
                                        QStringLiteral("Terminado."),
                                        framework::MB_ICONINFORMATION);
        } else {
            TMensagemControl::ShowCaixa(QStringLiteral("Cancelado pelo usuário!"),
                                        QStringLiteral("Cancelado."),
                                        framework::MB_ICONINFORMATION);
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(TextoErro(e));
    }
    // Reached after success, cancel and error alike, and only once the message is closed, so no
    // new run starts behind it.
    btConfirma->setEnabled(true);
    btnConfigurar->setEnabled(true);
    FGerando = false;
}

}  // namespace tools::pricecheck
