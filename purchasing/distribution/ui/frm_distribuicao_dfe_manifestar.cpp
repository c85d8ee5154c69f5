/*
 * Shows one received note in read-only fields and registers the recipient's manifestation for it.
 * FSessao.Estado drives the form: emDisponivel lets the user choose a kind and send it,
 * emPendenteDeGravacao offers to store an answer already received, and emSemRetorno blocks the
 * button. RegistrarManifestacao validates and confirms a new send, then gives
 * ProcessarManifestacao one callback that sends and one that stores. After a failure the screen is
 * refreshed from the session's state, which also picks the error message.
 */
#include "purchasing/distribution/ui/frm_distribuicao_dfe_manifestar.h"

#include "framework/forms/core/parametros_selecao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/progresso_fiscal.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/fxutil/ibge_uf.h"
#include "purchasing/distribution/core/sessao_nfe_dfe.h"
#include "purchasing/distribution/store/distribuicao_dfe_store.h"
#include "purchasing/distribution/store/manifestacao_dfe_store.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace purchasing {

namespace m = mensagens_manifestacao;
using E = TEstadoManifestacaoDFe;
using framework::TMensagemControl;

namespace {

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* Campo(QWidget* dono, const char* nome) {
    auto* e = new QLineEdit(dono);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

}  // namespace

// Keeps its own copy of the session; callers read the current state back through Sessao(). The key
// is trimmed once here, and that same text is shown, sent and stored.
TfrmDistribuicaoDFeManifestar::TfrmDistribuicaoDFeManifestar(
    const QString& Chave, const QString& CNPJCPF, const QDateTime& Emissao,
    const QString& RazaoSocial, double Valor, const TSessaoManifestacaoDFe& Sessao, QWidget* parent,
    const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent),
      FChaveAcesso(Chave.trimmed()),
      FCNPJCPF(CNPJCPF),
      FRazaoSocial(RazaoSocial),
      FDtEmissao(Emissao),
      FValorNF(Valor),
      FSessao(Sessao),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmDistribuicaoDFeManifestar"));
    setWindowTitle(QStringLiteral("Manifestar NF-e"));
    DefinirTitulo(QStringLiteral("Manifestar NF-e"), false);
    auto* g = new QGridLayout(tbsDados);
    // Puts the label on the given row and its field on the row below, so each band takes two rows:
    // bands start at 0, 2 and 4, and the group of kinds follows at 6.
    const auto rotulo = [&](const QString& texto, QWidget* campo, int linha, int coluna,
                            int largura = 1) {
        auto* l = new QLabel(texto, tbsDados);
        l->setBuddy(campo);
        g->addWidget(l, linha, coluna, 1, largura);
        g->addWidget(campo, linha + 1, coluna, 1, largura);
    };
    edtChaveAcesso = Campo(tbsDados, "edtChaveAcesso");
    edtChaveAcesso->setMinimumWidth(360);
    edtUF = Campo(tbsDados, "edtUF");
    edtUF->setAlignment(Qt::AlignCenter);
    edtUF->setMaximumWidth(60);
    edtRazaoSocial = Campo(tbsDados, "edtRazaoSocial");
    edtDtEmissao = Campo(tbsDados, "edtDtEmissao");
    edtValorNF = Campo(tbsDados, "edtValorNF");
    edtValorNF->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtCNPJCPF = Campo(tbsDados, "edtCNPJCPF");
    rotulo(QStringLiteral("Chave de Acesso"), edtChaveAcesso, 0, 0, 3);
    rotulo(QStringLiteral("UF"), edtUF, 0, 3);
    rotulo(QString::fromUtf8("Razão Social"), edtRazaoSocial, 2, 0, 2);
    rotulo(QStringLiteral("CNPJ /  CPF"), edtCNPJCPF, 2, 2, 2);
    rotulo(QString::fromUtf8("Emissão"), edtDtEmissao, 4, 0);
    rotulo(QStringLiteral("Valor"), edtValorNF, 4, 1);

    rgpTipoManifestacao = new QGroupBox(QString::fromUtf8("Tipo de Manifestação"), tbsDados);
    rgpTipoManifestacao->setObjectName(QStringLiteral("rgpTipoManifestacao"));
    auto* lr = new QVBoxLayout(rgpTipoManifestacao);
    // The loop index is the numeric value of TTipoManifestacaoDFe. It is kept beside its button in
    // FItens, so the kind can be found without relying on the button's position.
    for (int v = 0; v <= 3; ++v) {
        auto* r =
            new QRadioButton(LegendaManifestacao(TTipoManifestacaoDFe(v)), rgpTipoManifestacao);
        r->setObjectName(QStringLiteral("rgpTipoManifestacao%1").arg(v));
        lr->addWidget(r);
        FItens.append({v, r});
        connect(r, &QRadioButton::toggled, this, [this] { TipoManifestacaoChange(); });
    }
    // This fires toggled while the justification widgets are still null; TipoManifestacaoChange
    // returns early in that case.
    FItens.first().second->setChecked(true);
    g->addWidget(rgpTipoManifestacao, 6, 0, 1, 4);
    lbJustificativa = new QLabel(QStringLiteral("Justificativa"), tbsDados);
    lbJustificativa->setObjectName(QStringLiteral("lbJustificativa"));
    edtJustificativa = new QLineEdit(tbsDados);
    edtJustificativa->setObjectName(QStringLiteral("edtJustificativa"));
    // Same upper limit as the check in RegistrarManifestacao, which also requires at least 15
    // characters.
    edtJustificativa->setMaxLength(255);
    lbJustificativa->setBuddy(edtJustificativa);
    lbJustificativa->hide();
    edtJustificativa->hide();
    g->addWidget(lbJustificativa, 7, 0, 1, 4);
    g->addWidget(edtJustificativa, 8, 0, 1, 4);
    g->setRowStretch(9, 1);
    btConfirma->setText(QStringLiteral("Manifestar"));
    btConfirma->setToolTip(QStringLiteral("Manifestar (F12)"));

    edtChaveAcesso->setText(FChaveAcesso);
    // An NF-e access key starts with the two-digit IBGE code of the issuer's state: a key starting
    // with 35 gives SP.
    edtUF->setText(platform::fxutil::UFDoCodigoIBGE(FChaveAcesso.left(2).toInt()));
    edtCNPJCPF->setText(platform::fxutil::FormatarCPFouCNPJ(FCNPJCPF));
    edtRazaoSocial->setText(FRazaoSocial);
    edtDtEmissao->setText(FDtEmissao.isValid()
                              ? FDtEmissao.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
                              : QString());
    // Fixed to the Brazilian format whatever the system locale: 1234.5 shows as 1.234,50.
    edtValorNF->setText(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(FValorNF, 'f', 2));
    AtualizarEstadoTela();
}

// Applies the session's state again after the base class has handled the event.
void TfrmDistribuicaoDFeManifestar::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaCadastroAba::showEvent(evento);
    AtualizarEstadoTela();
}

QRadioButton* TfrmDistribuicaoDFeManifestar::Item(int Valor) const {
    for (const auto& i : FItens)
        if (i.first == Valor)
            return i.second;
    return nullptr;
}

int TfrmDistribuicaoDFeManifestar::TipoSelecionado() const {
    // By value, not by position: it stays right after an item is removed.
    for (const auto& i : FItens)
        if (i.second->isChecked())
            return i.first >= 0 && i.first <= 3 ? i.first : -1;
    return -1;
}

void TfrmDistribuicaoDFeManifestar::RestringirAConclusivas() {
    // The button and its entry must go together, since Item and TipoSelecionado follow the
    // pointers in FItens. The loop stops right after the removal, and a second call finds nothing
    // to remove.
    for (int k = 0; k < FItens.size(); ++k)
        if (FItens[k].first == int(TTipoManifestacaoDFe::mdCiencia)) {
            delete FItens[k].second;
            FItens.remove(k);
            break;
        }
    // If the deleted item was the chosen one, no kind is selected at this point, so confirmation
    // is chosen explicitly.
    if (QRadioButton* r = Item(int(TTipoManifestacaoDFe::mdConfirmacao)))
        r->setChecked(true);
    // Called directly because setChecked emits no toggled signal when the button was already
    // checked.
    TipoManifestacaoChange();
}

// Must run after each change of FSessao.Estado. The kind can be changed just in emDisponivel; with
// an answer pending it stays locked, because that kind has already been sent.
void TfrmDistribuicaoDFeManifestar::AtualizarEstadoTela() {
    rgpTipoManifestacao->setEnabled(FSessao.Estado == E::emDisponivel);
    btConfirma->setEnabled(FSessao.Estado != E::emSemRetorno);
    TipoManifestacaoChange();
    if (FSessao.Estado == E::emPendenteDeGravacao) {
        btConfirma->setText(QStringLiteral("Gravar retorno"));
        btConfirma->setToolTip(QStringLiteral("Gravar o retorno que já foi recebido da SEFAZ"));
    }
}

void TfrmDistribuicaoDFeManifestar::TipoManifestacaoChange() {
    if (!lbJustificativa)
        return;  // still being built
    // The justification is shown for this one kind, the same one for which RegistrarManifestacao
    // checks its length.
    const bool justificar = TipoSelecionado() == int(TTipoManifestacaoDFe::mdOperacaoNaoRealizada);
    lbJustificativa->setVisible(justificar);
    edtJustificativa->setVisible(justificar);
    edtJustificativa->setEnabled(FSessao.Estado == E::emDisponivel);
}

bool TfrmDistribuicaoDFeManifestar::RegistrarManifestacao() {
    // Refuses before any question or send: the earlier send had no conclusive answer, so the event
    // may already be registered.
    if (FSessao.Estado == E::emSemRetorno)
        return false;
    const int tipo = TipoSelecionado();
    // Validation and confirmation concern a new send. With an answer pending they are skipped and
    // the flow goes straight to ProcessarManifestacao.
    if (FSessao.Estado == E::emDisponivel) {
        if (tipo < 0) {
            TMensagemControl::ShowAviso(m::kTituloManifestacaoDFe, m::kSelecioneTipo);
            return false;
        }
        if (tipo == int(TTipoManifestacaoDFe::mdOperacaoNaoRealizada)) {
            // Counted after trimming, as the text is sent: 14 letters plus 3 spaces count as 14
            // and are refused.
            const int n = int(edtJustificativa->text().trimmed().size());
            if (n < 15 || n > 255) {
                TMensagemControl::ShowAviso(m::kTituloManifestacaoDFe, m::kJustificativa);
                edtJustificativa->setFocus();
                return false;
            }
        }
        if (TMensagemControl::ShowConfirmacao(m::kConfirma + QLatin1Char('"') +
                                                  LegendaManifestacao(TTipoManifestacaoDFe(tipo)) +
                                                  QStringLiteral("\"?"),
                                              framework::MB_DEFBUTTON2) != framework::mrYes)
            return false;
    }
    // Prevents a second click during the send. After a failure AtualizarEstadoTela decides whether
    // the button comes back; after success it stays disabled.
    btConfirma->setEnabled(false);
    const QString justificativa = edtJustificativa->text().trimmed();
    try {
        // The first callback sends the event and fills r; the second writes r to the database.
        // Keeping them apart lets a failed write be repeated without sending the event again.
        ProcessarManifestacao(
            FSessao,
            [&](TRetornoManifestacaoDFe& r) {
                const TEmpresaDistribuicaoDFe empresa = LerEmpresaDistribuicao(FDefinicao);
                std::unique_ptr<ISessaoNFeDFe> sessao = CriarSessaoNFeDFe();
                framework::TAoProgressoFiscal progresso;
                framework::ExecutarComProgressoFiscal(progresso, [&] {
                    sessao->DefinirProgresso(progresso);
                    // Read once, so the batch number and the event time come from the same
                    // instant.
                    const QDateTime agora = AgoraDistribuicao();
                    EnviarManifestacaoDFe(sessao->NFe(), FChaveAcesso, empresa.CNPJ, justificativa,
                                          r, framework::GetNumeroLote(agora),
                                          TTipoManifestacaoDFe(tipo), agora);
                    sessao->DefinirProgresso({});
                });
            },
            [&](const TRetornoManifestacaoDFe& r) {
                // Takes everything from the answer and nothing from the screen, so a later retry
                // stores what was received.
                GravarManifestacaoDocumento(FChaveAcesso, r.Protocolo, r.Codigo, r.XML, r.Motivo,
                                            r.DataHora, FDefinicao);
            });
    } catch (const std::exception& e) {
        // ProcessarManifestacao may have changed the state before throwing, so the screen is
        // refreshed first and the message then follows the new state: answer received but not
        // stored, no conclusive answer, or the plain error.
        AtualizarEstadoTela();
        const QString motivo = platform::db::ErrorText(e);
        TMensagemControl::ShowErro(
            FSessao.Estado == E::emPendenteDeGravacao ? m::kRetornoRecebido + motivo
            : FSessao.Estado == E::emSemRetorno ? m::kConfiraSituacao + QLatin1Char(' ') + motivo
                                                : motivo);
        return false;
    }
    TMensagemControl::ShowInformacao(QString::fromUtf8("Manifestação"), m::kRegistrada);
    return true;
}

}  // namespace purchasing
