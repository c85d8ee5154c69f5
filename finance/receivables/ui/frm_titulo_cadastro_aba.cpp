/*
 * Builds the sections common to the tabs that edit a title, ties their editors to the fields of
 * the draft row Rascunho and keeps dependent dates, formats and totals up to date. The sections
 * are created first, then bound through Vinculo, then the lists are filled, and ConcluirAbertura
 * ends the loading. After that, a change reported by Vinculo reaches AoAlterar, which adjusts
 * dependent fields and recalculates the totals shown in the labels. FCarregando holds back these
 * reactions while the tab is being opened.
 */
#include "finance/receivables/ui/frm_titulo_cadastro_aba.h"

#include "finance/receivables/core/titulo_receber.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace finance {

using registrations::TEditorMoeda;
using registrations::TLookupCodigo;

TfrmTituloCadastroAba::TfrmTituloCadastroAba(QWidget* parent, TCampos Campos)
    : framework::TfrmBasicaCadastroAba(parent), FCampos(std::move(Campos)) {
    SetTudoMaisculo(false);
    // Sections are appended to this layout, so the order in which the Montar methods are called is
    // their order on the page.
    FRaiz = new QVBoxLayout(tbsDados);
    Vinculo = new TVinculoRascunho(Rascunho, this);
}

// The labels are created but not placed: the caller adds them to the returned layout, for instance
// with AdicionarLinhas. ConcluirAbertura and CalcularRascunho write to them, so this must run
// before either.
QFormLayout* TfrmTituloCadastroAba::MontarLancamento() {
    auto* lancamento = new QGroupBox(QString::fromUtf8("Lançamento"), tbsDados);
    auto* l = new QFormLayout(lancamento);
    lbParcelamento = new QLabel(lancamento);
    lbCadastro = new QLabel(lancamento);
    lbQuitacao = new QLabel(lancamento);
    lbPagamento = new QLabel(lancamento);
    calc_VlrJuros = new QLabel(lancamento);
    calc_VlrDescontos = new QLabel(lancamento);
    calc_VlrTotal = new QLabel(lancamento);
    FRaiz->addWidget(lancamento);
    return l;
}

// The editors stay in FCobranca, which VincularCobranca, the format methods and ConcluirAbertura
// read later, so this must run before them.
const TfrmTituloCadastroAba::TCobranca& TfrmTituloCadastroAba::MontarCobranca() {
    auto* cobranca = new QGroupBox(QString::fromUtf8("Cobrança"), tbsDados);
    auto* c = new QFormLayout(cobranca);
    TCobranca& e = FCobranca;
    e.Juro = new TEditorMoeda(cobranca);
    e.Desconto = new TEditorMoeda(cobranca);
    e.VencimentoDesconto = new platform::ui::TEditorData(cobranca);
    const QVector<QPair<QString, QString>> pv{{QStringLiteral("Percentual"), QStringLiteral("P")},
                                              {QStringLiteral("Valor"), QStringLiteral("V")}};
    // Returns a temporary byte array, so each constData() pointer lives only until the end of the
    // CriarGrupoOpcoes call it is passed to. Do not keep it in a variable.
    const auto nome = [this](const char* campo) { return Campo(campo).toLatin1(); };
    e.TipoJuro =
        CriarGrupoOpcoes(cobranca, nome("TPJURO").constData(), QStringLiteral("Tipo de juro"), pv);
    e.TipoTaxaJuro =
        CriarGrupoOpcoes(cobranca, nome("TPTAXAJURO").constData(), QStringLiteral("Tipo de taxa"),
                         {{QString::fromUtf8("Diário"), QStringLiteral("D")},
                          {QStringLiteral("Mensal"), QStringLiteral("M")}});
    e.TipoDesconto = CriarGrupoOpcoes(cobranca, nome("TPDESCONTO").constData(),
                                      QStringLiteral("Tipo de desconto"), pv);
    c->addRow(QStringLiteral("Juros"), e.Juro);
    c->addRow(QStringLiteral("Desconto"), e.Desconto);
    c->addRow(QStringLiteral("Vencim.Desconto"), e.VencimentoDesconto);
    c->addRow(e.TipoJuro);
    c->addRow(e.TipoTaxaJuro);
    c->addRow(e.TipoDesconto);
    auto* bancos = new QGroupBox(QString::fromUtf8("Informações bancárias"), tbsDados);
    auto* b = new QFormLayout(bancos);
    e.BancoEmissao = new TLookupCodigo(bancos);
    e.BancoPagamento = new QLineEdit(bancos);
    // Display only: it is not bound to the draft, and ConcluirAbertura fills in its text.
    e.BancoPagamento->setEnabled(false);
    b->addRow(QString::fromUtf8("Banco emissão"), e.BancoEmissao);
    b->addRow(FCampos.RotuloBancoPagamento, e.BancoPagamento);
    FRaiz->addWidget(cobranca);
    FRaiz->addWidget(bancos);
    return FCobranca;
}

// Hands out the same widgets that FCobranca holds, for a caller that keeps its own pointers. The
// tab goes on working through FCobranca, so replacing a caller's pointer changes nothing here.
void TfrmTituloCadastroAba::MontarCobranca(TEditorMoeda*& Juro, TEditorMoeda*& Desconto,
                                           platform::ui::TEditorData*& VencimentoDesconto,
                                           registrations::TGrupoOpcoes*& TipoJuro,
                                           registrations::TGrupoOpcoes*& TipoTaxaJuro,
                                           registrations::TGrupoOpcoes*& TipoDesconto,
                                           TLookupCodigo*& BancoEmissao,
                                           QLineEdit*& BancoPagamento) {
    const TCobranca& e = MontarCobranca();
    Juro = e.Juro;
    Desconto = e.Desconto;
    VencimentoDesconto = e.VencimentoDesconto;
    TipoJuro = e.TipoJuro;
    TipoTaxaJuro = e.TipoTaxaJuro;
    TipoDesconto = e.TipoDesconto;
    BancoEmissao = e.BancoEmissao;
    BancoPagamento = e.BancoPagamento;
}

// Pairs labels and editors by position and counts only the labels, so Editores needs at least as
// many entries as Rotulos. With three labels and three editors, three rows are added.
void TfrmTituloCadastroAba::AdicionarLinhas(QFormLayout* Grupo,
                                            std::initializer_list<const char*> Rotulos,
                                            std::initializer_list<QWidget*> Editores) {
    auto editor = Editores.begin();
    for (const char* rotulo : Rotulos)
        Grupo->addRow(QString::fromUtf8(rotulo), *editor++);
}

void TfrmTituloCadastroAba::VincularLancamento(const TEditoresLancamento& e) {
    Vinculo->Texto(e.NumeroDocumento, Campo("NUMDOCUMENTO"));
    Vinculo->Moeda(e.Valor, Campo("VALOR"));
    Vinculo->Data(e.Emissao, Campo("DTEMISSAO"));
    // The check reads FEditores when it is called, not when it is bound, so it can be set up here
    // although FEditores is only filled by VincularCobranca below.
    Vinculo->Data(e.Vencimento, Campo("DTVENCIMENTO"),
                  [this](const QDate& d) { return ValidarData(d); });
    Vinculo->Texto(e.Historico, Campo("HISTORICO"));
    Vinculo->Lista(e.Natureza, Campo("IDNATLANCAMENTO"));
    Vinculo->Lista(e.TipoDocumento, Campo("IDTIPODOCUMENTO"));
    VincularCobranca({e.Emissao, e.Vencimento, e.Natureza, e.TipoDocumento});
}

// Keeps the editors that the date checks and PreencherListas use, so it has to run before the
// lists are filled or a date is checked.
void TfrmTituloCadastroAba::VincularCobranca(const TEditoresTitulo& Editores) {
    FEditores = Editores;
    Vinculo->Moeda(FCobranca.Juro, Campo("VLRJURO"));
    Vinculo->Moeda(FCobranca.Desconto, Campo("VLRDESCONTO"));
    Vinculo->Data(FCobranca.VencimentoDesconto, Campo("DTVENCDESCONTO"),
                  [this](const QDate& d) { return ValidarDataDesconto(d); });
    Vinculo->Opcoes(FCobranca.TipoJuro, Campo("TPJURO"));
    Vinculo->Opcoes(FCobranca.TipoTaxaJuro, Campo("TPTAXAJURO"));
    Vinculo->Opcoes(FCobranca.TipoDesconto, Campo("TPDESCONTO"));
    Vinculo->Lista(FCobranca.BancoEmissao, Campo("IDBANCOEMISSAO"));
    Vinculo->AoRecusar = [this](const QString& m) { AvisarValidacao(m); };
    // Names are compared through Campo because the bindings were made with the same call. The
    // dependent field is adjusted first and the totals are calculated last, so they see the
    // adjusted draft.
    Vinculo->AoAlterar = [this](const QString& campo) {
        if (campo == Campo("DTEMISSAO"))
            EmissaoAlterada();
        else if (campo == Campo("TPJURO"))
            TipoJuroAlterado();
        else if (campo == Campo("TPDESCONTO"))
            TipoDescontoAlterado();
        CalcularRascunho();
    };
    connect(FCobranca.Desconto, &QLineEdit::editingFinished, this, [this] { DescontoDeixado(); });
}

// The refill runs within SemGravar so that changing the entries of a list does not count as an
// edit of the draft. The document editor is touched only when ComDocumentos is true.
void TfrmTituloCadastroAba::PreencherListas(bool ComDocumentos) {
    Vinculo->SemGravar([this, ComDocumentos] {
        PreencherListaCodigos(*FEditores.Natureza, Naturezas, "NTL_IDNATLANCAMENTO",
                              "NTL_DESCRICAO");
        if (ComDocumentos)
            PreencherListaCodigos(*FEditores.Documento, Documentos, "ID_TIPO_DOCUMENTO",
                                  "DESCRICAO");
        PreencherListaCodigos(*FCobranca.BancoEmissao, Bancos, "BAN_IDBANCO", "BAN_APELIDO");
    });
}

void TfrmTituloCadastroAba::CarregarTodasListas() {
    // Passing &Documentos has the document types loaded too, which PreencherListas(true) then
    // needs. AtualizarAoAtivarAba passes nullptr and false instead; the two arguments go together.
    CarregarListas(&Documentos);
    PreencherListas(true);
}

// Puts the opened title on screen and ends the loading. FCarregando is cleared only near the end,
// so a calculation requested by the two type methods while it is set returns at once, and the
// totals are worked out in the last step.
void TfrmTituloCadastroAba::ConcluirAbertura(const TExibicao& d) {
    // Instalment 2 of 6 reads "2 / 6".
    lbParcelamento->setText(QStringLiteral("%1 / %2").arg(d.Parcela).arg(d.Parcelas));
    lbCadastro->setText(TextoDia(d.Cadastro));
    lbQuitacao->setText(TextoDia(d.Quitacao));
    lbPagamento->setText(TextoDia(d.Pagamento));
    FCobranca.BancoPagamento->setText(d.BancoPagamento > 0 ? QString::number(d.BancoPagamento)
                                                           : QString());
    TipoJuroAlterado();
    TipoDescontoAlterado();
    DefinirTitulo(d.Titulo, d.Codigo > 0);
    lbCodigo->setText(d.Codigo > 0 ? QString::number(d.Codigo) : QString());
    // Any situation other than "A" disables the whole page, which also stops EmissaoAlterada from
    // moving the due date.
    tbsDados->setEnabled(d.Situacao == QLatin1String("A"));
    FCarregando = false;
    CalcularRascunho();
}

// Does nothing while loading or when the draft has no current row. The totals are computed into
// the draft's calc_ fields first and then copied to the labels.
void TfrmTituloCadastroAba::CalcularRascunho() {
    if (FCarregando || Rascunho.RecNo() < 0)
        return;
    try {
        CalcularCampos(Rascunho);
        const auto dinheiro = [this](const char* campo) {
            const QVariant v = Rascunho.Value(QString::fromLatin1(campo));
            // A null result leaves the label blank instead of showing a zero amount.
            return v.isNull() ? QString() : VariantParaMoeda(v).ToString(2);
        };
        calc_VlrJuros->setText(dinheiro("calc_VlrJuros"));
        calc_VlrDescontos->setText(dinheiro("calc_VlrDescontos"));
        calc_VlrTotal->setText(dinheiro("calc_VlrTotal"));
    } catch (const std::exception& e) {
        // Shown in the tab rather than thrown, because this runs in response to edits, where no
        // caller could handle it.
        ExibirMensagem(platform::db::ErrorText(e));
    }
}

// An empty result accepts the date. With an issue date of 10 March, 9 March is refused and 10
// March passes. If either date is missing there is nothing to compare, and the date is accepted.
QString TfrmTituloCadastroAba::ValidarData(const QDate& Data) const {
    const QDate emissao = FEditores.Emissao->Data();
    return Data.isValid() && emissao.isValid() && Data < emissao ? kMsgVencimentoMenorEmissao
                                                                 : QString();
}

// The discount date must lie between issue and due date, both included. For 10 March to 10 April,
// 10 April passes while 11 April and 9 March are refused. Without a due date no check is made;
// without an issue date only the upper limit counts.
QString TfrmTituloCadastroAba::ValidarDataDesconto(const QDate& Data) const {
    const QDate vencimento = FEditores.Vencimento->Data();
    const QDate emissao = FEditores.Emissao->Data();
    if (!Data.isValid() || !vencimento.isValid())
        return {};
    return Data > vencimento || (emissao.isValid() && Data < emissao)
               ? kMsgVencimentoDescontoForaJanela
               : QString();
}

// Moves the due date to one month after the new issue date, replacing what was there. Loading and
// disabled pages are left out, so opening an existing title keeps its stored due date.
void TfrmTituloCadastroAba::EmissaoAlterada() {
    if (FCarregando || !tbsDados->isEnabled() || Rascunho.RecNo() < 0)
        return;
    const QDate emissao = VariantParaData(Rascunho.Value(Campo("DTEMISSAO"))).date();
    if (emissao.isValid()) {
        // addMonths stays within the shorter month: 31 January gives 28 February, or 29 in a leap
        // year. The value goes straight into the draft, so Exibir is needed to bring it to the
        // editor.
        Rascunho.SetValue(Campo("DTVENCIMENTO"), emissao.addMonths(1));
        Vinculo->Exibir(Campo("DTVENCIMENTO"));
    }
}

namespace {

// ",#0.00%" for a percentage ("P"), else ",#0.00".
void DefinirFormato(TEditorMoeda* Editor, bool Percentual, bool Dica) {
    Editor->setProperty("formato",
                        Percentual ? QStringLiteral(",#0.00%") : QStringLiteral(",#0.00"));
    // Without Dica the tooltip is left untouched; with it, switching from percentage to value
    // clears the "%".
    if (Dica)
        Editor->setToolTip(Percentual ? QStringLiteral("%") : QString());
}

}  // namespace

// Runs on a change of type and also from ConcluirAbertura, which gives the editor its first
// format. The totals follow because the same number now counts as a percentage or as an amount.
void TfrmTituloCadastroAba::TipoJuroAlterado() {
    DefinirFormato(FCobranca.Juro, FCobranca.TipoJuro->Valor() == QLatin1String("P"),
                   FCampos.DicaPercentual);
    CalcularRascunho();
}

void TfrmTituloCadastroAba::TipoDescontoAlterado() {
    DefinirFormato(FCobranca.Desconto, FCobranca.TipoDesconto->Valor() == QLatin1String("P"),
                   FCampos.DicaPercentual);
    CalcularRascunho();
}

void TfrmTituloCadastroAba::DescontoDeixado() {
    // In Qt, isEnabled is also false when a parent is disabled, so on a locked page the focus is
    // not moved.
    if (FCobranca.VencimentoDesconto->isEnabled() && FCobranca.VencimentoDesconto->isVisible())
        FCobranca.VencimentoDesconto->setFocus();
}

// The two refreshes have separate try blocks, so a failure in the partner selector still lets
// banks and natures be reloaded, and each failure shows its own message.
void TfrmTituloCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    try {
        AtualizarSeletor();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de %1. ")
                           .arg(FCampos.ListaParceiro) +
                       platform::db::ErrorText(e));
    }
    try {
        // If loading throws, PreencherListas is skipped and the editors keep their current
        // entries.
        CarregarListas(nullptr);
        // The choices stay those of the draft.
        PreencherListas(false);
    } catch (const std::exception& e) {
        ExibirMensagem(
            QString::fromUtf8("Não foi possível atualizar bancos e naturezas de lançamento. ") +
            platform::db::ErrorText(e));
    }
}

}  // namespace finance
