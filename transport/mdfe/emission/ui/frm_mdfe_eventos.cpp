/*
 * Builds the two tabs that cancel or close an issued manifest, and runs the confirmed event. A
 * shared base shows the manifest's identification read-only, turns the same member values into a
 * request, and asks, sends, records and reports the outcome. Each derived tab checks its own
 * request first and raises a refusal before the user is asked anything. PrepararCampos only copies
 * the members to the screen, so they must be filled before it is called.
 */
#include "transport/mdfe/emission/ui/frm_mdfe_eventos.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/recusa.h"
#include "transport/mdfe/emission/core/autorizacao_mdfe.h"
#include "transport/mdfe/emission/store/retornos_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace transport {

using framework::TMensagemControl;
namespace msg = mensagens_autorizacao_mdfe;

namespace {

QLineEdit* CampoSomenteLeitura(QGridLayout* g, int linha, const QString& rotulo,
                               const QString& nome, QWidget* pai) {
    auto* l = new QLabel(rotulo, pai);
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setReadOnly(true);
    // Click focus keeps these fields out of the Tab order while still letting the user select and
    // copy their text with the mouse.
    e->setFocusPolicy(Qt::ClickFocus);
    l->setBuddy(e);
    g->addWidget(l, linha, 0);
    g->addWidget(e, linha, 1);
    return e;
}

}  // namespace

TfrmMDFeEventoBase::TfrmMDFeEventoBase(QWidget* parent, const QString& Nome, const QString& Titulo,
                                       const QString& Botao)
    : framework::TfrmBasicaCadastroAba(parent) {
    auto* raiz = ColunaDaAba(*this, Nome, Titulo);
    gbManifesto = new QGroupBox(QString::fromUtf8("Manifesto Eletrônico"), tbsDados);
    gbManifesto->setObjectName(QStringLiteral("gbManifesto"));
    auto* g = new QGridLayout(gbManifesto);
    edNumero = CampoSomenteLeitura(g, 0, QString::fromUtf8("Número :"), QStringLiteral("edNumero"),
                                   gbManifesto);
    edSerie = CampoSomenteLeitura(g, 1, QString::fromUtf8("Série:"), QStringLiteral("edSerie"),
                                  gbManifesto);
    edProtocolo = CampoSomenteLeitura(g, 2, QStringLiteral("Protocolo :"),
                                      QStringLiteral("edProtocolo"), gbManifesto);
    edChave = CampoSomenteLeitura(g, 3, QStringLiteral("Chave de acesso :"),
                                  QStringLiteral("edChave"), gbManifesto);
    raiz->addWidget(gbManifesto);
    btConfirma->setText(Botao);
    btConfirma->setToolTip(Botao + QStringLiteral(" (F12)"));
    btCancela->setText(QStringLiteral("Voltar"));
    btCancela->setToolTip(QStringLiteral("Voltar ao manifesto (Esc)"));
    // Default steps, held in replaceable members that Executar hands on. The wrappers also drop
    // the connection definition parameter, leaving it at its default.
    Enviar = [](const TPedidoEventoMDFe& p) { return EnviarEventoMDFe(p); };
    Gravar = [](int n, int s, TTipoEventoMDFe t, const TRetornoEventoMDFe& r) {
        GravarEventoMDFe(n, s, t, r);
    };
}

void TfrmMDFeEventoBase::PrepararCampos() {
    // Zero-padded for display only: number 123 shows as 000000123 and series 1 as 001. Longer
    // values are not cut.
    edNumero->setText(QStringLiteral("%1").arg(FIDMDFe, 9, 10, QChar('0')));
    edSerie->setText(QStringLiteral("%1").arg(FSerie, 3, 10, QChar('0')));
    edProtocolo->setText(FProtocolo);
    edChave->setText(FChaveMDFe);
}

// Reads the members rather than the edits, so the padding on screen never reaches the request.
// Justificativa is left for the cancellation to fill in.
TPedidoEventoMDFe TfrmMDFeEventoBase::Pedido(TTipoEventoMDFe Tipo) const {
    TPedidoEventoMDFe p;
    p.Numero = FIDMDFe;
    p.Serie = FSerie;
    p.Tipo = Tipo;
    p.Chave = FChaveMDFe;
    p.Protocolo = FProtocolo.trimmed();
    p.XML = FXML;
    return p;
}

// Returns true only when the event went through; a declined question or a reported event failure
// gives false. Exceptions of other types pass to the caller.
bool TfrmMDFeEventoBase::Executar(const TPedidoEventoMDFe& Pedido, const QString& Pergunta,
                                  const QString& TituloSucesso, const QString& Sucesso) {
    if (TMensagemControl::ShowConfirmacao(Pergunta, framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    try {
        ExecutarEventoMDFe(Pedido, Enviar, Gravar);
    } catch (const EEventoFiscalIndeterminadoMDFe& e) {
        // The outcome is the authority's: only the situation query settles it.
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    } catch (const EEventoFiscalMDFe& e) {
        // The button stays enabled here, unlike in the undetermined case above, so the user can
        // correct the problem and try again.
        TMensagemControl::ShowErro(e.Mensagem());
        return false;
    }
    // Disabled before the success message, so the same event cannot be confirmed again from this
    // tab.
    btConfirma->setEnabled(false);
    TMensagemControl::ShowInformacao(TituloSucesso, Sucesso);
    return true;
}

TfrmMDFeCancelamento::TfrmMDFeCancelamento(QWidget* parent)
    : TfrmMDFeEventoBase(parent, QStringLiteral("frmMDFeCancelamento"),
                         QStringLiteral("Cancelamento do MDF-e"),
                         QStringLiteral("Cancelar MDF-e")) {
    gbJustificativa = new QGroupBox(QStringLiteral("Justificativa"), tbsDados);
    gbJustificativa->setObjectName(QStringLiteral("gbJustificativa"));
    auto* l = new QVBoxLayout(gbJustificativa);
    edJustificativa = new QPlainTextEdit(gbJustificativa);
    edJustificativa->setObjectName(QStringLiteral("edJustificativa"));
    edJustificativa->setTabChangesFocus(true);
    l->addWidget(edJustificativa);
    // Relies on the tab's layout being a QVBoxLayout, as the cast is unchecked. The stretch of 1
    // gives the spare height to the justification.
    static_cast<QVBoxLayout*>(tbsDados->layout())->addWidget(gbJustificativa, 1);
    // Upper case, at most 250 characters, as typed.
    connect(edJustificativa, &QPlainTextEdit::textChanged, this, [this] {
        const QString atual = edJustificativa->toPlainText();
        // The cut comes after the upper-casing because that can lengthen the text (ß becomes SS),
        // so the result still fits in 250.
        const QString ajustado = atual.toUpper().left(250);
        if (ajustado == atual)
            return;
        // Taken before the text is replaced, since setPlainText sends the cursor back to the
        // start.
        const int posicao = std::min<int>(edJustificativa->textCursor().position(), 250);
        // Without the blocker, setPlainText would emit textChanged and enter this handler again.
        const QSignalBlocker bloqueio(edJustificativa);
        edJustificativa->setPlainText(ajustado);
        QTextCursor c = edJustificativa->textCursor();
        // Clamped to the new length, as a position past the end is invalid: after typing a 251st
        // character at the end, the cursor goes to 250.
        c.setPosition(std::min<int>(posicao, ajustado.size()));
        edJustificativa->setTextCursor(c);
    });
    ConfigurarAcoes([this] { Confirmar(); }, [this] { close(); });
}

bool TfrmMDFeCancelamento::Confirmar() {
    TPedidoEventoMDFe p = Pedido(TTipoEventoMDFe::emCancelamento);
    p.Justificativa = edJustificativa->toPlainText();
    const QString pendencia = ConferirPedidoCancelamentoMDFe(p);
    if (!pendencia.isEmpty()) {
        edJustificativa->setFocus();
        // Focus is already on the justification when the refusal leaves this method, so the user
        // can go straight to correcting it.
        throw platform::base::ERecusa(pendencia);
    }
    return Executar(p, QStringLiteral("Deseja realmente cancelar o MDF-e escolhido?"),
                    QStringLiteral("Cancelamento"),
                    QStringLiteral("Cancelamento efetuado com sucesso!"));
}

TfrmMDFeEncerramento::TfrmMDFeEncerramento(QWidget* parent)
    : TfrmMDFeEventoBase(parent, QStringLiteral("frmMDFeEncerramento"),
                         QStringLiteral("Encerramento do MDF-e"),
                         QStringLiteral("Encerrar MDF-e")) {
    static_cast<QVBoxLayout*>(tbsDados->layout())->addStretch(1);
    ConfigurarAcoes([this] { Confirmar(); }, [this] { close(); });
}

// There is nothing to type here, so the request comes entirely from the base's members, and a
// pending problem stops it before the question.
bool TfrmMDFeEncerramento::Confirmar() {
    const TPedidoEventoMDFe p = Pedido(TTipoEventoMDFe::emEncerramento);
    const QString pendencia = ConferirPedidoEncerramentoMDFe(p);
    if (!pendencia.isEmpty())
        throw platform::base::ERecusa(pendencia);
    return Executar(p, QStringLiteral("Deseja realmente encerrar o MDF-e escolhido?"),
                    QStringLiteral("Encerramento"),
                    QStringLiteral("Encerramento efetuado com sucesso!"));
}

}  // namespace transport
