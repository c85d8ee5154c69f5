/*
 * Builds the tab that reverses one settled payable title. The caller sets NumeroLancamento,
 * ValorEstornado, Quitacao and FAoConfirmar, then calls Exibir, which loads the natures and writes
 * the captions. Confirmar gathers these fields, the inputs and the session user into one request,
 * validates it, asks the question and hands it to a writer. Only a reversal that returns without
 * an exception reaches FAoConfirmar. An unknown outcome locks the tab through
 * FEstornoIndeterminado, while the other handled errors leave it open for another try.
 */
#include "finance/payables/ui/frm_conta_p_estorno.h"

#include "finance/payables/store/estorno_titulo_pagar_firedac.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;

namespace {

// Process-wide holder of the writer factory. While it is empty, Confirmar falls back to
// CriarEstornoTituloPagar.
std::function<std::unique_ptr<IEstornoTituloPagar>()>& Estorno() {
    static std::function<std::unique_ptr<IEstornoTituloPagar>()> f;
    return f;
}

const QString kTituloEstorno = QStringLiteral("Estornar pagamento");

}  // namespace

// Passing an empty function restores the default writer.
void TfrmContaPEstorno::DefinirEstorno(
    std::function<std::unique_ptr<IEstornoTituloPagar>()> Criar) {
    Estorno() = std::move(Criar);
}

// Creates the widgets only; the number and value are not set yet at this point, so their labels
// stay blank until Exibir.
TfrmContaPEstorno::TfrmContaPEstorno(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmContaPEstorno"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->addWidget(
        new QLabel(QStringLiteral("Deseja realmente estornar o lançamento:"), tbsDados));
    lblNumero = new QLabel(tbsDados);
    lblValor = new QLabel(tbsDados);
    raiz->addWidget(lblNumero);
    raiz->addWidget(lblValor);
    auto* natureza = new QGroupBox(QStringLiteral(" Natureza do Recebimento "), tbsDados);
    auto* n = new QVBoxLayout(natureza);
    edtNaturezaLancamento = new registrations::TLookupCodigo(natureza);
    n->addWidget(edtNaturezaLancamento);
    auto* historico = new QGroupBox(QString::fromUtf8(" Histórico "), tbsDados);
    auto* h = new QVBoxLayout(historico);
    edtHistorico = new QLineEdit(historico);
    edtHistorico->setMaxLength(100);
    h->addWidget(edtHistorico);
    raiz->addWidget(natureza);
    raiz->addWidget(historico);
    LimparListaComEsc(edtNaturezaLancamento);
}

// Call it after the public fields are set, since the captions are computed once, here. The value
// is rounded half to even for display only: 10.125 shows as 10,12 and 10.135 as 10,14.
void TfrmContaPEstorno::Exibir() {
    CarregarNaturezasEstorno(Naturezas);
    PreencherListaCodigos(*edtNaturezaLancamento, Naturezas, "NTL_IDNATLANCAMENTO",
                          "NTL_DESCRICAO");
    // The width of 8 is a minimum: 42 becomes 00000042, and a longer number is shown whole.
    lblNumero->setText(QStringLiteral("Número: %1").arg(NumeroLancamento, 8, 10, QLatin1Char('0')));
    // ",#0.00": "." thousands and "," decimals whatever the regional settings.
    lblValor->setText(QStringLiteral("Valor: ") +
                      QLocale(QLocale::Portuguese, QLocale::Brazil)
                          .toString(ValorEstornado.RoundHalfEven(2).ToDouble(), 'f', 2));
    DefinirTitulo(QString::fromUtf8("Estornar lançamento"), false);
}

void TfrmContaPEstorno::Confirmar() {
    // The disabled button does not stop a direct call to Confirmar; this flag does.
    if (FEstornoIndeterminado)
        return;
    framework::TUsuario& usuario = framework::UsuarioSessao();
    TEstornoTituloPagar e;
    e.Titulo = NumeroLancamento;
    e.Natureza = edtNaturezaLancamento->CodigoInteiro();
    e.UsuarioCodigo = usuario.Codigo();
    // The value goes as received, not as rounded for the label.
    e.Valor = ValorEstornado;
    e.Quitacao = Quitacao;
    e.Historico = edtHistorico->text();
    e.Usuario = usuario.NomeCompleto();
    const QString m = ValidarEstornoTituloPagar(e);
    if (!m.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloEstorno, m);
        return;
    }
    // "No" is the default button, and any answer other than mrYes sends nothing.
    if (TMensagemControl::ShowConfirmacaoComTitulo(kTituloEstorno, kMsgConfirmarEstornoPagar,
                                                   framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    try {
        // A new writer for each confirmation, created inside the try so that a failure to create
        // it is reported by the same handlers.
        std::unique_ptr<IEstornoTituloPagar> escritor =
            Estorno() ? Estorno()() : CriarEstornoTituloPagar();
        SolicitarEstornoTituloPagar(*escritor, e);
    } catch (const EEstornoIndeterminado& erro) {
        // The reversal may already have been written, so a second attempt could repeat it. The tab
        // is locked before the message is shown.
        FEstornoIndeterminado = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(erro.Mensagem());
        return;
    } catch (const platform::db::DbError& erro) {
        // The flag and the button stay untouched here, so the user can correct the input or try
        // again.
        TMensagemControl::ShowAviso(kTituloEstorno, erro.Mensagem());
        return;
    } catch (const framework::EArgumentException& erro) {
        TMensagemControl::ShowAviso(kTituloEstorno, erro.Mensagem());
        return;
    }
    if (FAoConfirmar)
        FAoConfirmar(this);
}

}  // namespace finance
