/*
 * Settles the titles or cheques picked in a list. The caller fills the public fields and calls
 * Exibir, which loads the lists and proposes the amounts; from then on the editors' signals keep
 * total, difference and due date in step, with FCarregando holding them back during loading.
 * Confirmar reads the editors into a request, validates it, asks the user, adds the selections and
 * hands it to the repository, and only then runs the callback and opens the receipt. The
 * repository factory and the receipt opener are shared by all windows of the process.
 */
#include "finance/settlement/ui/frm_titulo_baixa.h"

#include "finance/settlement/store/baixa_titulos_firedac.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace finance {

using framework::TMensagemControl;
using platform::base::Currency;

namespace {

// The static inside the function is created on first use, so a factory can be registered at any
// point of program start. While it is empty, Confirmar falls back to CriarRepositorioBaixaTitulos.
std::function<std::unique_ptr<IRepositorioBaixaTitulos>()>& Repositorio() {
    static std::function<std::unique_ptr<IRepositorioBaixaTitulos>()> f;
    return f;
}

// While this is empty no receipt opens, even when the caller asked for one.
std::function<void(const TBaixaTitulos&, const QString&)>& Comprovante() {
    static std::function<void(const TBaixaTitulos&, const QString&)> f;
    return f;
}

// Fills a combo with the trimmed text as caption and the code as item data. The first item is
// blank with a null code and stands for no choice; it is also the only one left when either column
// is missing from the table.
void Preencher(QComboBox& c, const platform::db::MemoryTable& t, const char* codigo,
               const char* texto) {
    c.clear();
    c.addItem(QString(), QVariant());
    const int ic = t.FieldIndex(QLatin1String(codigo));
    const int it = t.FieldIndex(QLatin1String(texto));
    for (int i = 0; ic >= 0 && it >= 0 && i < t.RecordCount(); ++i)
        c.addItem(t.ValueAt(i, it).toString().trimmed(), t.ValueAt(i, ic));
}

}  // namespace

TEditorValorBaixa::TEditorValorBaixa(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight);
    setFixedWidth(120);
    // textEdited fires for typing but not for setText, so DefinirValor never has its exact amount
    // read back from the two-decimal text. Text that cannot be read as an amount counts as zero.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& t) {
        FValor = platform::base::LerValorDigitado(t).value_or(Currency());
        emit valorAlterado();
    });
}

// Stores the amount before emitting, so that listeners read the new value. The signal goes out
// even when the amount is unchanged, and Exibir relies on that to refresh the due date.
void TEditorValorBaixa::DefinirValor(Currency Valor) {
    FValor = Valor;
    setText(Valor.ToString(2));
    emit valorAlterado();
}

// Replaces the factory for every window; an empty function brings the default back.
void TfrmTituloBaixa::DefinirRepositorio(
    std::function<std::unique_ptr<IRepositorioBaixaTitulos>()> Criar) {
    Repositorio() = std::move(Criar);
}

void TfrmTituloBaixa::DefinirComprovante(
    std::function<void(const TBaixaTitulos&, const QString&)> Abrir) {
    Comprovante() = std::move(Abrir);
}

TfrmTituloBaixa::TfrmTituloBaixa(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmTituloBaixa"));
    SetTudoMaisculo(false);
    auto* raiz = new QVBoxLayout(tbsDados);
    auto* valores = new QGroupBox(QStringLiteral("Valores"), tbsDados);
    auto* v = new QFormLayout(valores);
    edVlrPrincipal = new TEditorValorBaixa(valores);
    edVlrDesconto = new TEditorValorBaixa(valores);
    edVlrJuro = new TEditorValorBaixa(valores);
    edVlrTotal = new TEditorValorBaixa(valores);
    edVlrPago = new TEditorValorBaixa(valores);
    edtDiferenca = new TEditorValorBaixa(valores);
    // These three are computed or given by the caller. Read-only stops typing, while DefinirValor
    // still changes them and emits.
    for (QLineEdit* e :
         {static_cast<QLineEdit*>(edVlrPrincipal), static_cast<QLineEdit*>(edVlrTotal),
          static_cast<QLineEdit*>(edtDiferenca)})
        e->setReadOnly(true);
    edtVencimento = new platform::ui::TEditorData(valores);
    edtPagamento = new platform::ui::TEditorData(valores);
    lbPagamento = new QLabel(QStringLiteral("Pagamento :"), valores);
    v->addRow(QStringLiteral("Valor principal :"), edVlrPrincipal);
    v->addRow(QStringLiteral("Desconto :"), edVlrDesconto);
    v->addRow(QStringLiteral("Juros :"), edVlrJuro);
    v->addRow(QStringLiteral("Valor total :"), edVlrTotal);
    v->addRow(QStringLiteral("Valor pago :"), edVlrPago);
    v->addRow(QString::fromUtf8("Diferença :"), edtDiferenca);
    v->addRow(QString::fromUtf8("Vencimento da diferença :"), edtVencimento);
    v->addRow(lbPagamento, edtPagamento);
    auto* lancamento = new QGroupBox(QString::fromUtf8("Lançamento"), tbsDados);
    auto* l = new QFormLayout(lancamento);
    edNatLancamento = new registrations::TLookupCodigo(lancamento);
    edHistorico = new QLineEdit(lancamento);
    edHistorico->setMaxLength(199);
    // The values "0" and "1" are what CaixaBancoAlterado and LerBaixa compare, so they must change
    // together.
    rdgCaixaBanco =
        new registrations::TGrupoOpcoes(QStringLiteral("Pagar com :"),
                                        {{QStringLiteral("Caixa"), QStringLiteral("0")},
                                         {QStringLiteral("Banco"), QStringLiteral("1")}},
                                        2, lancamento);
    rdgCaixaBanco->setObjectName(QStringLiteral("rdgCaixaBanco"));
    edBanco = new registrations::TLookupCodigo(lancamento);
    lbBanco = new QLabel(QStringLiteral("Banco Pagamento :"), lancamento);
    l->addRow(QString::fromUtf8("Natureza do lançamento :"), edNatLancamento);
    l->addRow(QString::fromUtf8("Histórico :"), edHistorico);
    l->addRow(rdgCaixaBanco);
    l->addRow(lbBanco, edBanco);
    raiz->addWidget(valores);
    raiz->addWidget(lancamento);

    // The signals run one way: discount and interest set total and difference, the paid amount
    // sets the difference, and the difference sets the due date. The total has no listener, so no
    // loop can form.
    connect(edVlrDesconto, &TEditorValorBaixa::valorAlterado, this, [this] { Recalcular(); });
    connect(edVlrJuro, &TEditorValorBaixa::valorAlterado, this, [this] { Recalcular(); });
    connect(edVlrPago, &TEditorValorBaixa::valorAlterado, this, [this] {
        if (!FCarregando)
            edtDiferenca->DefinirValor(edVlrPago->Valor() - edVlrTotal->Valor());
    });
    connect(edtDiferenca, &TEditorValorBaixa::valorAlterado, this, [this] { DiferencaAlterada(); });
    connect(rdgCaixaBanco, &registrations::TGrupoOpcoes::valorAlterado, this,
            [this] { CaixaBancoAlterado(); });
}

// Total is principal + interest - discount, and the difference is paid - total. With 350
// principal, 1.50 interest, 10 discount and 300 paid, the total is 341.50 and the difference
// -41.50. The paid amount is left as typed. The total must be set first, because the difference
// reads it.
void TfrmTituloBaixa::Recalcular() {
    if (FCarregando)
        return;
    edVlrTotal->DefinirValor(edVlrPrincipal->Valor() + edVlrJuro->Valor() - edVlrDesconto->Valor());
    edtDiferenca->DefinirValor(edVlrPago->Valor() - edVlrTotal->Valor());
}

// Only a negative difference, an amount still owed, has a due date. It is proposed as one month
// from today, again at each change of the difference, so a date typed earlier is replaced. An
// exact or larger payment clears and disables the editor.
void TfrmTituloBaixa::DiferencaAlterada() {
    if (FCarregando)
        return;
    const bool falta = edtDiferenca->Valor() < Currency();
    edtVencimento->setEnabled(falta);
    edtVencimento->DefinirData(falta ? QDate::currentDate().addMonths(1) : QDate());
}

void TfrmTituloBaixa::CaixaBancoAlterado() {
    edBanco->setEnabled(rdgCaixaBanco->Valor() == QLatin1String("1"));
}

// Expects the caller's fields to be set already. Only "PAGAR" is tested, so "CHEQUE" shares the
// lists and captions of "RECEBER".
void TfrmTituloBaixa::Exibir() {
    const bool pagar = FTipo == QLatin1String("PAGAR");
    edHistorico->clear();
    CarregarNaturezasContasBaixa(Naturezas, Contas, pagar, false);
    Preencher(*edNatLancamento, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
    Preencher(*edBanco, Contas, "ID_BANCO_CONTA", "BANCO");
    lbPagamento->setText(pagar ? QStringLiteral("Pagamento :") : QStringLiteral("Recebimento :"));
    lbBanco->setText(pagar ? QStringLiteral("Banco Pagamento :")
                           : QStringLiteral("Banco Recebimento :"));
    rdgCaixaBanco->setTitle(pagar ? QStringLiteral("Pagar com :")
                                  : QStringLiteral("Receber para :"));
    // In the order of the opening; the difference last, from what the editors hold.
    edVlrPago->DefinirValor(FValorTotal);
    edVlrPrincipal->DefinirValor(FValorPrincipal);
    edVlrTotal->DefinirValor(FValorTotal);
    {
        // Without the flag, filling discount and interest would run Recalcular and replace the
        // total given by the caller. The rollback restores the flag at the end of the block, even
        // on an exception.
        const QScopedValueRollback<bool> carregando(FCarregando, true);
        edVlrDesconto->DefinirValor(FValorDescontos);
        edVlrJuro->DefinirValor(FValorJuros);
    }
    edtVencimento->DefinirData(FDataVencimento.date());
    edtPagamento->DefinirData(QDate::currentDate());
    // A code below 1 means the caller proposes none, and the user chooses; a given code is
    // selected and locked below.
    edNatLancamento->Selecionar(FIDNatLancamento > 0 ? QVariant(FIDNatLancamento) : QVariant());
    // Paid and total both hold FValorTotal, so the difference opens at zero. This runs after the
    // flag is released, so DiferencaAlterada reacts and disables the due date until the payment
    // falls short.
    edtDiferenca->DefinirValor(edVlrPago->Valor() - edVlrTotal->Valor());
    edNatLancamento->setEnabled(FIDNatLancamento < 1);
    rdgCaixaBanco->DefinirValor(QStringLiteral("0"));
    // Called directly so that the bank editor is right even if the group reports no change when
    // "0" was already selected.
    CaixaBancoAlterado();
    // Without this right of the user, discount and interest stay as the caller proposed them.
    const bool altera = framework::UsuarioSessao().HabilitaCampoDescontoeJurosLiquidacaTitulo();
    edVlrDesconto->setReadOnly(!altera);
    edVlrJuro->setReadOnly(!altera);
    edVlrDesconto->setEnabled(altera);
    edVlrJuro->setEnabled(altera);
    DefinirTitulo(QString::fromUtf8("Baixa de Títulos"), false);
}

// For "CHEQUE" both Pagar and Receber stay false. An invalid payment date becomes a null
// QDateTime, left for the validation to judge. The account is sent only when "Banco" is chosen; a
// bank still selected in the disabled editor is read as 0.
TBaixaTitulos TfrmTituloBaixa::LerBaixa() const {
    TBaixaTitulos b;
    b.Pagar = FTipo == QLatin1String("PAGAR");
    b.Receber = FTipo == QLatin1String("RECEBER");
    b.ValorTotal = edVlrTotal->Valor().RoundHalfEven(4);
    b.Valor = edVlrPago->Valor().RoundHalfEven(4);
    b.Diferenca = edtDiferenca->Valor().RoundHalfEven(4);
    const QDate pagamento = edtPagamento->Data();
    b.DataPagamento = pagamento.isValid() ? QDateTime(pagamento, QTime(0, 0)) : QDateTime();
    b.Natureza = edNatLancamento->CodigoInteiro();
    b.Historico = edHistorico->text();
    b.ContaObrigatoria = rdgCaixaBanco->Valor() == QLatin1String("1");
    b.ContaBanco = b.ContaObrigatoria ? edBanco->CodigoInteiro() : 0;
    return b;
}

void TfrmTituloBaixa::Confirmar() {
    // After an unknown outcome the settlement may already be stored, so confirming again could
    // settle the same titles twice. The disabled button alone does not cover direct calls to this
    // public method.
    if (FBaixaIndeterminada)
        return;
    TBaixaTitulos b = LerBaixa();
    const QVector<TCampoInvalidoBaixa> invalidos = ValidarDadosBaixa(b);
    if (!invalidos.isEmpty()) {
        QStringList mensagens;
        for (TCampoInvalidoBaixa c : invalidos)
            mensagens.append(MensagemCampoInvalidoBaixa(c));
        TMensagemControl::ShowAviso(QString::fromUtf8("Baixa de títulos"),
                                    mensagens.join(QStringLiteral("\r\n")));
        // All messages are shown together, but the focus goes to the first invalid field. Fields
        // without a case of their own lead to the paid amount.
        QWidget* foco = edVlrPago;
        switch (invalidos.first()) {
            case TCampoInvalidoBaixa::cibData:
                foco = edtPagamento;
                break;
            case TCampoInvalidoBaixa::cibNatureza:
                foco = edNatLancamento;
                break;
            case TCampoInvalidoBaixa::cibHistorico:
                foco = edHistorico;
                break;
            case TCampoInvalidoBaixa::cibConta:
                foco = edBanco;
                break;
            default:
                break;
        }
        // A disabled editor cannot take the focus, as with the nature when the caller fixed it.
        if (!foco->isEnabled())
            foco = edVlrPago;
        foco->setFocus();
        return;
    }
    framework::TUsuario& usuario = framework::UsuarioSessao();
    if (TMensagemControl::ShowConfirmacaoComTitulo(QString::fromUtf8("Confirmação"),
                                                   kMsgConfirmarBaixa.arg(usuario.Nome())) !=
        framework::mrYes) {
        edVlrPago->setFocus();
        return;
    }
    bool lancar = false;
    // The unpaid rest can become a new debt only for receivables of a known customer paid short,
    // such as 300 of 341.50. Users without the question setting get it posted without being asked.
    if (FTipo == QLatin1String("RECEBER") && FIdCLiente >= 1 && b.ValorTotal > b.Valor) {
        lancar = true;
        if (usuario.HabilitaPerguntaLancarDiferenca())
            lancar = TMensagemControl::ShowConfirmacaoComTitulo(
                         QString::fromUtf8("Diferença"), kMsgLancarDiferenca.arg(usuario.Nome())) ==
                     framework::mrYes;
    }
    b.LancarDiferenca = lancar && b.Diferenca < Currency();
    try {
        // In "CHEQUE" mode FRegistros holds the cheques, so it replaces the selection read from
        // FCheques and Titulos stays empty. Errors raised here reach the handlers below before
        // anything is sent.
        b.Cheques = LerSelecaoTitulos(FCheques);
        if (FTipo == QLatin1String("CHEQUE"))
            b.Cheques = LerSelecaoTitulos(FRegistros);
        else
            b.Titulos = LerSelecaoTitulos(FRegistros);
        b.Juro = edVlrJuro->Valor().RoundHalfEven(4);
        b.Desconto = edVlrDesconto->Valor().RoundHalfEven(4);
        b.Cliente = FIdCLiente;
        b.Usuario = usuario.Codigo();
        b.NomeUsuario = usuario.NomeCompleto();
        // Due date and interest terms matter only to the new debt; otherwise they keep the
        // defaults of the request.
        if (b.LancarDiferenca) {
            const QDate vencimento = edtVencimento->Data();
            b.VencimentoDiferenca =
                vencimento.isValid() ? QDateTime(vencimento, QTime(0, 0)) : QDateTime();
            const framework::TParametroFinanceiro& p = usuario.ParamFinanceiro();
            b.TipoJuro = p.JuroTipo;
            b.TaxaJuro = p.JuroTipoTaxa;
            b.JuroDiferenca = p.JuroValor;
        }
        std::unique_ptr<IRepositorioBaixaTitulos> repositorio =
            Repositorio() ? Repositorio()() : CriarRepositorioBaixaTitulos();
        // Returning without an exception is taken as settled: everything below treats the
        // settlement as done.
        ValidarSolicitacaoBaixa(*repositorio, b);
    } catch (const EBaixaIndeterminada& e) {
        FBaixaIndeterminada = true;
        btConfirma->setEnabled(false);
        TMensagemControl::ShowErro(e.Mensagem());
        return;
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    // The members are read again after this call, so the callback must not destroy the window at
    // once; a deferred deletion is fine.
    if (FAoConfirmar)
        FAoConfirmar(this);
    if (FImprComprovante && Comprovante()) {
        // The settlement already stands here, so a receipt that fails to open is reported as a
        // notice under "Baixa confirmada" and not as a failed settlement.
        try {
            Comprovante()(b, FMenuComprovante);
        } catch (const std::exception& e) {
            TMensagemControl::ShowAviso(QStringLiteral("Baixa confirmada"),
                                        QString::fromUtf8("O comprovante não pôde ser aberto. ") +
                                            platform::db::ErrorText(e));
        }
    }
}

}  // namespace finance
