/*
 * Edits one item of a purchase entry directly in the entry's draft, so the fields on screen are a
 * view of the draft row. IniciarEdicao takes a save point and, for a new item, adds the row; each
 * change is written to the row, recalculated and shown again by ExibirItem. Confirmar runs the
 * checks and keeps the row, while Cancelar goes back to the save point. FLinha is the row being
 * edited, FItemEmEdicao tells whether the edit is still open and FExibindo keeps the program's own
 * filling of fields from being taken for typing. A confirmed new item is followed at once by
 * another in the same editor.
 */
#include "purchasing/entries/ui/frm_nfentrada_item_cadastro.h"
#include "purchasing/entries/ui/valores_digitados_nfentrada.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/write_transaction.h"
#include "products/product/store/consulta_grade_produto.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_grade_escolher.h"
#include "products/search/ui/frm_produto_busca.h"
#include "purchasing/entries/core/calculos_nfentrada.h"
#include "purchasing/entries/core/fechamento_nfentrada.h"
#include "purchasing/entries/store/consultas_item_nfentrada.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace purchasing {

using namespace digitados;

using platform::base::Currency;

namespace {

// Holds a replacement for the product search window, shared by all editors in the process. While
// it is empty ProdutoDigitado opens the real window. The function-local static is created on first
// use, so no order of start-up matters.
TfrmNFEntradaItemCadastro::TEscolherProduto& EscolhaProduto() {
    static TfrmNFEntradaItemCadastro::TEscolherProduto e;
    return e;
}
TfrmNFEntradaItemCadastro::TEscolherGrade& EscolhaGrade() {
    static TfrmNFEntradaItemCadastro::TEscolherGrade e;
    return e;
}
TfrmNFEntradaItemCadastro::TBuscarNCM& BuscaNCM() {
    static TfrmNFEntradaItemCadastro::TBuscarNCM b;
    return b;
}

// Signals are blocked so that filling the list is not taken for a choice by the user. Index 0 is a
// blank entry, which SelecionarCombo uses for "none", and the trimmed key is kept as text so that
// it can be found again. An inactive table leaves just the blank entry.
void PreencherCombo(QComboBox* c, platform::db::MemoryTable& t, int colunaChave, int colunaTexto) {
    const QSignalBlocker bloqueio(c);
    c->clear();
    c->addItem(QString(), QVariant());
    for (int n = 0; t.Active() && n < t.RecordCount(); ++n) {
        const QVariant chave = t.ValueAt(n, colunaChave);
        c->addItem(chave.toString().trimmed() + QStringLiteral(" - ") +
                       t.ValueAt(n, colunaTexto).toString(),
                   chave.toString().trimmed());
    }
}

// Values are compared as trimmed text, so a CFOP stored as the number 1102 finds the entry keyed
// "1102". A null, a blank or a code missing from the list shows the blank entry; the draft keeps
// its value, since signals are blocked.
void SelecionarCombo(QComboBox* c, const QVariant& valor) {
    const QSignalBlocker bloqueio(c);
    const QString v = valor.isNull() ? QString() : valor.toString().trimmed();
    const int n = v.isEmpty() ? 0 : c->findData(v);
    c->setCurrentIndex(n < 0 ? 0 : n);
}

}  // namespace

// Passing an empty function brings back the real search window.
void TfrmNFEntradaItemCadastro::DefinirEscolhaProduto(TEscolherProduto Escolher) {
    EscolhaProduto() = std::move(Escolher);
}
void TfrmNFEntradaItemCadastro::DefinirEscolhaGrade(TEscolherGrade Escolher) {
    EscolhaGrade() = std::move(Escolher);
}
void TfrmNFEntradaItemCadastro::DefinirBuscaNCM(TBuscarNCM Buscar) {
    BuscaNCM() = std::move(Buscar);
}

// The draft is held by reference and must outlive the editor. A new item has no row yet, so FLinha
// stays at -1 until IniciarEdicao adds one, and the methods called before that have to cope with
// it.
TfrmNFEntradaItemCadastro::TfrmNFEntradaItemCadastro(QWidget* AOwner,
                                                     TRascunhoNFEntradaFireDAC& Rascunho, bool Novo,
                                                     int Linha, const QString& Usuario,
                                                     const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner),
      FRascunho(Rascunho),
      FUsuario(Usuario),
      FDefinicao(Definicao),
      FNovoItem(Novo),
      FLinha(Novo ? -1 : Linha) {
    setObjectName(QStringLiteral("frmNFEntradaItemCadastro"));
    SetTudoMaisculo(false);
    setWindowTitle(kTituloItemNFEntrada);
    MontarTela();
    // The lists of codes with long descriptions do not set the editor's width (it fits a screen
    // of 1366 px without sideways scrolling); the product's own list searches as it is.
    for (QComboBox* cb : tbsDados->findChildren<QComboBox*>()) {
        if (cb->isEditable())
            continue;
        cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cb->setMinimumContentsLength(8);
    }
    DefinirTitulo(Novo ? QStringLiteral("Adicionar item") : QStringLiteral("Editar item"), false);
    // F12 and Esc reach the overridden confirm and cancel.
    ConfigurarAcoes([this] { Confirmar(); }, [this] { Cancelar(); });
    // Must come before CarregarCFOPs, which needs the company's state, and before IniciarEdicao,
    // which uses its PIS and COFINS values.
    FEmpresa = LerEmpresaItemNFEntrada(FDefinicao);
    CarregarListas();
    CarregarCFOPs();
    // The product selector works on a table of its own with one row and one field. ExibirItem
    // copies the item's product into it, and the callback below reads the user's choice back from
    // it.
    platform::db::MemoryField produto;
    produto.name = QStringLiteral("NFEI_IDPRODUTO");
    produto.type = platform::db::FieldType::Integer;
    DadosProduto.AddField(produto);
    DadosProduto.Open();
    DadosProduto.Append({QVariant()});
    SeletorProduto->ConfigurarCatalogo(
        &DadosProduto, QStringLiteral("NFEI_IDPRODUTO"), &ListaProduto,
        [this](QObject*) {
            CarregarListaItemNFEntrada(TListaItemNFEntrada::Produtos, ListaProduto, FDefinicao);
        },
        [this](QObject*) {
            // ExibirItem sets the product too. Without this test, merely showing an item could
            // load the product again and overwrite the price, rates and codes already typed.
            if (FExibindo)
                return;
            const int codigo = DadosProduto.Value(QStringLiteral("NFEI_IDPRODUTO")).toInt();
            if (codigo > 0)
                CarregarProdutoNoItem(codigo);
        });
    // The model is compared as a number, so a code with a leading zero such as "01" counts as 1.
    // Models other than 1 and 55 get the ICMS ST fields disabled.
    const bool modeloComST = QStringList{QStringLiteral("1"), QStringLiteral("55")}.contains(
        QString::number(ModeloNumerico(
            FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_IDTIPODOCUMENTO")).toString())));
    edBaseICMSST->setEnabled(modeloComST);
    edValorICMSST->setEnabled(modeloComST);
}

// An editor destroyed in the middle of an edit undoes it, so no half-typed item stays in the
// draft. After a confirm or cancel that closed the edit there is nothing to undo.
TfrmNFEntradaItemCadastro::~TfrmNFEntradaItemCadastro() {
    if (FItemEmEdicao) {
        FItemEmEdicao = false;
        FRascunho.CancelarEdicaoItem(FPontoEdicao);
    }
}

void TfrmNFEntradaItemCadastro::CarregarListas() {
    const struct {
        TListaItemNFEntrada Lista;
        platform::db::MemoryTable* Tabela;
    } listas[] = {{TListaItemNFEntrada::Produtos, &ListaProduto},
                  {TListaItemNFEntrada::Unidades, &ListaUnidade},
                  {TListaItemNFEntrada::CSTA, &ListaCSTA},
                  {TListaItemNFEntrada::CSTB, &ListaCSTB},
                  {TListaItemNFEntrada::CSOSN, &ListaCSOSN},
                  {TListaItemNFEntrada::PIS, &ListaPIS},
                  {TListaItemNFEntrada::COFINS, &ListaCOFINS}};
    // Each list goes into its own table, which the combos are then filled from, with the key in
    // column 0 and the text in column 1. The product list gets no combo here because the selector
    // reads it directly.
    for (const auto& l : listas)
        CarregarListaItemNFEntrada(l.Lista, *l.Tabela, FDefinicao);
    PreencherCombo(cbUnidade, ListaUnidade, 0, 1);
    PreencherCombo(cbCSTA, ListaCSTA, 0, 1);
    PreencherCombo(cbCSTB, ListaCSTB, 0, 1);
    PreencherCombo(cbCSOSN, ListaCSOSN, 0, 1);
    PreencherCombo(cbPisCST, ListaPIS, 0, 1);
    PreencherCombo(cbCofinsCST, ListaCOFINS, 0, 1);
}

// The CFOPs offered depend on the supplier's state, the company's state and who issued the note,
// so the list must be loaded again when the header changes. A header without rows gives supplier 0
// and a blank issuer.
void TfrmNFEntradaItemCadastro::CarregarCFOPs() {
    TPreferenciasFornecedorNFEntrada preferencias;
    const auto& cab = FRascunho.Cabecalho();
    const int fornecedor =
        cab.RowCount() > 0 ? cab.Value(0, QStringLiteral("NFE_IDFORNECEDOR")).toInt() : 0;
    LerPreferenciasFornecedor(fornecedor, preferencias, FDefinicao);
    CarregarCFOPsNFEntrada(
        ListaCFOP, preferencias.UF, FEmpresa.UF,
        cab.RowCount() > 0 ? cab.Value(0, QStringLiteral("NFE_TPEMITENTE")).toString() : QString(),
        FDefinicao);
    PreencherCombo(cbCFOP, ListaCFOP, 0, 1);
    // Filling the combo cleared its selection, so the item's CFOP is picked again. In the
    // constructor of a new item there is no row yet and this is skipped.
    if (FLinha >= 0)
        SelecionarCombo(cbCFOP, FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDCFOP")));
}

// The two lists are refreshed in separate try blocks, so a failure in the products still lets the
// CFOPs be refreshed. An error is shown in the editor and does not leave this method.
void TfrmNFEntradaItemCadastro::AtualizarAoAtivarAba() {
    try {
        SeletorProduto->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
    try {
        CarregarCFOPs();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de CFOPs. ") +
                       platform::db::ErrorText(e));
    }
}

void TfrmNFEntradaItemCadastro::IniciarEdicao() {
    // The save point is taken before the new row is added, so that cancelling removes the row as
    // well as its values. Taken afterwards, it would leave a blank item in the draft.
    FPontoEdicao = FRascunho.PontoEdicaoItem();
    FItemEmEdicao = true;
    if (FNovoItem)
        FLinha = FRascunho.IncluirItem(FEmpresa.PIS, FEmpresa.COFINS);
    // The editor may be going from one item straight to the next, so the flags of the previous
    // product are cleared before those of this one are read.
    UtilizaGradeProduto = false;
    UtilizaNumSerie = false;
    const int produto = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    if (produto > 0) {
        TTributacaoProdutoNFEntrada t;
        if (ConsultarTributacaoProduto(produto, t, FDefinicao))
            UtilizaNumSerie = t.UtilizaNumSerie;
        UtilizaGradeProduto = ProdutoPossuiGrade(produto, FDefinicao);
    }
    // Passing false for Validado fills the lists of revenue natures without clearing the stored
    // one, since opening an item is not a change of CST.
    CstPisCofinsAlterado(false, false);
    CstPisCofinsAlterado(true, false);
    ExibirItem();
    AplicarSomenteLeitura();
}

// The item can be edited when there is no header, or when its situation is blank or "A". Any other
// situation disables the merchandise group and the tax tabs.
void TfrmNFEntradaItemCadastro::AplicarSomenteLeitura() {
    const auto& cab = FRascunho.Cabecalho();
    const bool aberta =
        cab.RowCount() == 0 ||
        cab.Value(0, QStringLiteral("NFE_SITUACAO")).toString().trimmed().isEmpty() ||
        cab.Value(0, QStringLiteral("NFE_SITUACAO")).toString().trimmed() == QLatin1String("A");
    grpMercadoria->setEnabled(aberta);
    tbsICMS->setEnabled(aberta);
    tbsPis->setEnabled(aberta);
    tbsCofins->setEnabled(aberta);
}

// With no row the result is zero, so the calculations can read any column without testing first.
Currency TfrmNFEntradaItemCadastro::Dinheiro(const QString& Coluna) const {
    if (FLinha < 0)
        return Currency();
    return ComoDinheiro(FRascunho.Itens().Value(FLinha, Coluna));
}

// Unlike the reader above, this needs a valid row: callers must test FLinha before they get here.
void TfrmNFEntradaItemCadastro::DefinirDinheiro(const QString& Coluna, Currency Valor) {
    FRascunho.Itens().SetValue(FLinha, Coluna, QVariant::fromValue(Valor));
}

QString TfrmNFEntradaItemCadastro::Texto(const QString& Coluna) const {
    if (FLinha < 0)
        return {};
    return FRascunho.Itens().Value(FLinha, Coluna).toString().trimmed();
}

// Takes one field from screen to draft: the text is parsed, checked if it is a PIS or COFINS base,
// stored, and then the recalculation tied to that field runs. The final ExibirItem shows the
// derived amounts and formats the typed one.
void TfrmNFEntradaItemCadastro::ValorEditado(const TCampoValor& Campo) {
    // Nothing is written once the edit is over: a field left as the editor closes after Esc
    // would write into an item undone (or gone).
    if (FExibindo || FLinha < 0 || !FItemEmEdicao || Campo.Editor->isReadOnly())
        return;
    const Currency v = LerValor(Campo.Editor->text());
    // Just the base columns are checked, against the item's total. The draft is still untouched
    // when the check fails, so ExibirItem puts the previous amount back in the field while the
    // message stays.
    if (Campo.Recalculo == TRecalculo::Pis || Campo.Recalculo == TRecalculo::Cofins) {
        const bool cofins = Campo.Recalculo == TRecalculo::Cofins;
        if (Campo.Coluna.endsWith(QLatin1String("_BC"))) {
            const QString erro = ValidarBasePisCofins(cofins, v, Dinheiro("NFEI_VLRTOTAL"));
            if (!erro.isEmpty()) {
                ExibirMensagem(erro);
                ExibirItem();
                return;
            }
        }
    }
    ExibirMensagem(QString());
    // Stored before the recalculation, because those methods read their input from the draft and
    // not from the fields.
    DefinirDinheiro(Campo.Coluna, v);
    switch (Campo.Recalculo) {
        case TRecalculo::Valores:
            CalcularValoresNota();
            break;
        case TRecalculo::Impostos:
            CalcularUnitarioMaisImpostos();
            break;
        case TRecalculo::Pis:
            CalcularPisCofins(false);
            break;
        case TRecalculo::Cofins:
            CalcularPisCofins(true);
            break;
        case TRecalculo::Nenhum:
            break;
    }
    ExibirItem();
}

// Copies the amounts from the draft into a plain structure, lets the core function calculate and
// writes back the quantity, both unit prices and the two tax bases. The total, the discount and
// the IPI are input and are not written back.
void TfrmNFEntradaItemCadastro::CalcularValoresNota() {
    if (!FItemEmEdicao || FLinha < 0)
        return;
    TValoresItemNFEntrada v;
    v.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    v.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    v.Quantidade = Dinheiro("NFEI_QUANTIDADE");
    v.ValorTotal = Dinheiro("NFEI_VLRTOTAL");
    v.Desconto = Dinheiro("NFEI_VLRDESCONTO");
    v.ValorUnitario = Dinheiro("NFEI_VLRUNITARIO");
    v.ValorIPI = Dinheiro("NFEI_VLRIPI");
    v.ValorICMSST = Dinheiro("NFEI_VLRICMSST");
    v.UnitarioMaisImpostos = Dinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS");
    v.AliquotaPIS = Dinheiro("NFEI_PIS_ALIQUOTA");
    v.BasePIS = Dinheiro("NFEI_PIS_BC");
    v.AliquotaCOFINS = Dinheiro("NFEI_COFINS_ALIQUOTA");
    v.BaseCOFINS = Dinheiro("NFEI_COFINS_BC");
    // The bases are remembered so that a tax amount is calculated again just when its base moved.
    // An amount typed by hand thus survives a change that leaves the base as it was.
    const Currency basePis = v.BasePIS, baseCofins = v.BaseCOFINS;
    CalcularValoresItemNFEntrada(v);
    DefinirDinheiro("NFEI_QUANTIDADE", v.Quantidade);
    DefinirDinheiro("NFEI_VLRUNITARIO", v.ValorUnitario);
    DefinirDinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS", v.UnitarioMaisImpostos);
    DefinirDinheiro("NFEI_PIS_BC", v.BasePIS);
    DefinirDinheiro("NFEI_COFINS_BC", v.BaseCOFINS);
    if (v.BasePIS != basePis)
        CalcularPisCofins(false);
    if (v.BaseCOFINS != baseCofins)
        CalcularPisCofins(true);
}

// Narrower than CalcularValoresNota: used when a tax was typed, it derives the unit price with
// taxes and leaves quantity, unit price and bases alone.
void TfrmNFEntradaItemCadastro::CalcularUnitarioMaisImpostos() {
    if (FLinha < 0)
        return;
    TValoresItemNFEntrada v;
    v.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    v.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    v.ValorUnitario = Dinheiro("NFEI_VLRUNITARIO");
    v.ValorIPI = Dinheiro("NFEI_VLRIPI");
    v.ValorICMSST = Dinheiro("NFEI_VLRICMSST");
    // The namespace is needed because this method has the same name and hides the free function.
    purchasing::CalcularUnitarioMaisImpostos(v);
    DefinirDinheiro("NFEI_VLRUNITARIO_MAIS_IMPOSTOS", v.UnitarioMaisImpostos);
}

// PIS and COFINS have the same column names apart from the prefix, so one method serves both.
void TfrmNFEntradaItemCadastro::CalcularPisCofins(bool Cofins) {
    if (!FItemEmEdicao || FLinha < 0)
        return;
    const QString p = Cofins ? QStringLiteral("NFEI_COFINS_") : QStringLiteral("NFEI_PIS_");
    const Currency aliquota = Dinheiro(p + QStringLiteral("ALIQUOTA"));
    // Without a positive rate the stored amount is left as it is, not set to zero, so an amount
    // typed without a rate is kept.
    if (aliquota <= Currency())
        return;
    DefinirDinheiro(p + QStringLiteral("VALOR"),
                    ValorPisCofins(aliquota, Dinheiro(p + QStringLiteral("BC"))));
}

// Rebuilds the list of revenue natures for the item's current CST. Validado tells a change made by
// the user from a mere display, and just the first may clear the stored nature.
void TfrmNFEntradaItemCadastro::CstPisCofinsAlterado(bool Cofins, bool Validado) {
    if (FLinha < 0)
        return;
    const QString cst =
        Texto(Cofins ? QStringLiteral("NFEI_COFINS_CST") : QStringLiteral("NFEI_PIS_CST"));
    QComboBox* natureza = Cofins ? cbCofinsNatureza : cbPisNatureza;
    QLabel* rotulo = Cofins ? lbCofinsNatureza : lbPisNatureza;
    const QString coluna = Cofins ? QStringLiteral("NFEI_COFINS_IDNATUREZA_RECEITA")
                                  : QStringLiteral("NFEI_PIS_IDNATUREZA_RECEITA");
    rotulo->setText(RotuloNaturezaReceita(cst));
    // The list is cleared and filled below; with signals on, that would look like the user
    // choosing a nature.
    const QSignalBlocker bloqueio(natureza);
    natureza->clear();
    natureza->addItem(QString(), QVariant());
    if (CstExigeNaturezaReceita(cst)) {
        platform::db::MemoryTable naturezas;
        CarregarNaturezasReceita(cst, naturezas, FDefinicao);
        const int id = naturezas.FieldIndex(QStringLiteral("ID_NATUREZA"));
        const int codigo = naturezas.FieldIndex(QStringLiteral("CODIGO"));
        const int descricao = naturezas.FieldIndex(QStringLiteral("DESCRICAO"));
        for (int n = 0; n < naturezas.RecordCount(); ++n)
            natureza->addItem(naturezas.ValueAt(n, codigo).toString().trimmed() +
                                  QStringLiteral(" - ") +
                                  naturezas.ValueAt(n, descricao).toString(),
                              naturezas.ValueAt(n, id).toString());
        natureza->setEnabled(true);
    } else {
        natureza->setEnabled(false);
        // The new CST takes no revenue nature, so the old one must not remain in the item behind a
        // disabled combo.
        if (Validado)
            FRascunho.Itens().SetValue(FLinha, coluna, QVariant());
    }
    // The draft's value is picked again after the refill; one that does not belong to the new CST
    // shows as blank.
    SelecionarCombo(natureza, FRascunho.Itens().Value(FLinha, coluna));
}

// Returns the error text, or an empty text when the product was loaded. A blank input also returns
// empty and leaves the item as it is, so an empty result alone does not prove that a product was
// chosen.
QString TfrmNFEntradaItemCadastro::ProdutoDigitado(const QString& TextoDigitado) {
    const QString texto = TextoDigitado.trimmed();
    if (texto.isEmpty())
        return {};
    QString erro = QString::fromUtf8("Código do Produto não encontrado!");
    const int fornecedor =
        FRascunho.Cabecalho().RowCount() > 0
            ? FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_IDFORNECEDOR")).toInt()
            : 0;
    const QVector<int> encontrados = ProcurarProdutosPorReferencia(texto, fornecedor, FDefinicao);
    // A single match is taken directly and several are put to the user. Closing the choice without
    // picking leaves 0, which ends in the same "not found" error as no match at all.
    int produto = 0;
    if (encontrados.size() == 1) {
        produto = encontrados.first();
    } else if (encontrados.size() > 1) {
        int escolhido = 0;
        const bool ok = EscolhaProduto() ? EscolhaProduto()(this, encontrados, escolhido)
                                         : products::TfrmProdutoBusca::Selecionar(
                                               this, products::TTipoProdutoBusca::tpbSemRestricao,
                                               encontrados, escolhido);
        if (ok)
            produto = escolhido;
    }
    if (produto <= 0)
        return erro;
    TProdutoDigitadoNFEntrada lido;
    if (!LerProdutoDigitado(produto, lido, FDefinicao))
        return erro;
    // An inactive product is refused before anything is written, so the item keeps the product it
    // had.
    if (!lido.Ativo)
        return QString::fromUtf8("O Produto digitado se encontra desativado!");
    CarregarProdutoNoItem(produto);
    return {};
}

// Fills the item from the product's tax data, then handles variations and serial numbers, and last
// recalculates and shows everything. If the product cannot be read the item stays untouched. Tax
// codes, rates and price typed earlier are overwritten.
void TfrmNFEntradaItemCadastro::CarregarProdutoNoItem(int Produto) {
    if (FLinha < 0)
        return;
    TTributacaoProdutoNFEntrada t;
    if (!ConsultarTributacaoProduto(Produto, t, FDefinicao))
        return;
    ExibirMensagem(QString());
    UtilizaNumSerie = t.UtilizaNumSerie;
    UtilizaGradeProduto = ProdutoPossuiGrade(Produto, FDefinicao);
    auto& itens = FRascunho.Itens();
    const auto set = [&](const char* c, const QVariant& v) {
        itens.SetValue(FLinha, QString::fromLatin1(c), v);
    };
    if (FItemEmEdicao) {
        set("NFEI_IDPRODUTO", Produto);
        set("LOOK_PRODDESCRICAO", t.Descricao);
        set("NFEI_IDUNIDADE", t.Unidade.isEmpty() ? QVariant() : QVariant(t.Unidade));
        DefinirDinheiro("NFEI_BASEICMS", t.BaseICMS);
        DefinirDinheiro("NFEI_VLRALIQUOTA", t.AliquotaICMS);
        set("NFEI_IDCSTA", t.CstA);
        set("NFEI_IDCSTB", t.CstB.isEmpty() ? QVariant() : QVariant(t.CstB));
        DefinirDinheiro("NFEI_VLRUNITARIO", t.ValorCompra);
        const bool terceiros =
            FRascunho.Cabecalho().RowCount() > 0 &&
            FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_TPEMITENTE")).toString().trimmed() ==
                QLatin1String("T");
        // On a note issued by a third party the product's own CST is replaced by its corresponding
        // one; on an own note it is used as it is. An empty code becomes null without a lookup.
        const auto cst = [&](const QString& c) {
            if (c.isEmpty())
                return QVariant();
            return QVariant(terceiros ? CstPisCofinsCorrespondente(c, FDefinicao) : c);
        };
        set("NFEI_PIS_CST", cst(t.PisCst));
        DefinirDinheiro("NFEI_PIS_BC", t.PisBase);
        DefinirDinheiro("NFEI_PIS_ALIQUOTA", t.PisAliquota);
        set("NFEI_COFINS_CST", cst(t.CofinsCst));
        DefinirDinheiro("NFEI_COFINS_BC", t.CofinsBase);
        DefinirDinheiro("NFEI_COFINS_ALIQUOTA", t.CofinsAliquota);
        // The NCM is kept as digits alone, or null when there are none. AtualizarAbas later
        // decides from it whether the weapons tab is shown.
        const QString ncm = SomenteDigitos(t.Ncm);
        set("NFEI_NCM", ncm.isEmpty() ? QVariant() : QVariant(ncm));
    }
    // Variations belong to the product that was in the item before, so their rows go and the
    // quantity returns to zero, with a packaging of 1.
    if (UtilizaGradeProduto) {
        DefinirDinheiro("NFEI_QUANTDIGITADA", Currency());
        DefinirDinheiro("NFEI_QUANTEMBALAGEM", Currency::FromInt(1));
        const QVector<int> linhas = LinhasGradeItem();
        // Goes from the last row to the first, so that a row removed from the table cannot shift
        // the indexes still to be deleted.
        for (int n = linhas.size() - 1; n >= 0; --n)
            FRascunho.Grades().DeleteRow(linhas[n]);
    }
    if (UtilizaNumSerie)
        SolicitarNumerosSerie(Produto);
    // The amounts need the rates and bases written above, and the lists of natures need the new
    // CST codes, so these calls must follow the filling of the item.
    CalcularPisCofins(false);
    CalcularPisCofins(true);
    CstPisCofinsAlterado(false, false);
    CstPisCofinsAlterado(true, false);
    ExibirGrade();
    ExibirItem();
}

// Asks for serial numbers until the user cancels or leaves the answer blank. The quantity starts
// at zero and grows by one per number, so three numbers give a quantity of 3.
void TfrmNFEntradaItemCadastro::SolicitarNumerosSerie(int Produto) {
    DefinirDinheiro("NFEI_QUANTDIGITADA", Currency());
    auto& series = FRascunho.NumerosSerie();
    for (;;) {
        framework::TEntradaMensagem pedido;
        pedido.Titulo = QString::fromUtf8("Número de Série");
        pedido.Instrucao = QString::fromUtf8("Digite o número de série do item:");
        pedido.TamanhoMaximo = 60;
        QString numero;
        int indice = -1;
        if (!framework::TMensagemControl::SolicitarEntrada(pedido, numero, indice) ||
            numero.trimmed().isEmpty())
            break;
        // One save point per number: if writing a row fails, that row alone is undone, the error
        // is shown and the loop asks again. Numbers already taken stay.
        const qint64 ponto = series.SavePoint();
        try {
            const int r = series.AppendRow();
            series.SetValue(r, QStringLiteral("ID_NFCOMPRA"), FRascunho.Nota());
            series.SetValue(r, QStringLiteral("ID_PRODUTO"), Produto);
            series.SetValue(r, QStringLiteral("NUMERO_SERIE"), numero.trimmed());
            // Counted after the row is filled, so a number that failed does not raise the
            // quantity.
            DefinirDinheiro("NFEI_QUANTDIGITADA",
                            Dinheiro("NFEI_QUANTDIGITADA") + Currency::FromInt(1));
        } catch (const std::exception& e) {
            series.RestoreSavePoint(ponto);
            framework::TMensagemControl::ShowInformacao(
                QString::fromUtf8("Informação"),
                QStringLiteral("Ocorreu o seguinte erro:\n") + platform::db::ErrorText(e));
        }
    }
    // Runs once at the end, when the quantity is final, so that the unit price and the bases
    // follow it.
    CalcularValoresNota();
}

// Gives the table indexes of this item's variations, leaving out rows marked as deleted, which
// remain in the table. ExibirGrade shows them in this order, so row n of the grid is element n
// here, and ExcluirGradeClick depends on that.
QVector<int> TfrmNFEntradaItemCadastro::LinhasGradeItem() const {
    QVector<int> r;
    if (FLinha < 0)
        return r;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    const auto& g = FRascunho.Grades();
    for (int n = 0; n < g.RowCount(); ++n)
        if (g.State(n) != platform::db::RowState::Deleted &&
            g.Value(n, QStringLiteral("ID_ITEM")).toInt() == item)
            r.append(n);
    return r;
}

// The weapons follow the same rule: grid row n is element n of this list.
QVector<int> TfrmNFEntradaItemCadastro::LinhasArmasItem() const {
    QVector<int> r;
    if (FLinha < 0)
        return r;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    const auto& a = FRascunho.Armas();
    for (int n = 0; n < a.RowCount(); ++n)
        if (a.State(n) != platform::db::RowState::Deleted &&
            a.Value(n, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt() == item)
            r.append(n);
    return r;
}

// Must run after any change of product, NCM or variations. Confirmar takes the visibility of the
// variations tab as the sign that the item has them, so a tab left out of date would change what
// is checked.
void TfrmNFEntradaItemCadastro::AtualizarAbas() {
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsGrade), UtilizaGradeProduto);
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsArmas), ItemDeArma(Texto("NFEI_NCM")));
    // With serial numbers the quantity is counted from them, and with variations it is split among
    // them, so it cannot be typed freely. The packaging stays open for a product with variations.
    edQuantDigitada->setEnabled(!UtilizaNumSerie && !UtilizaGradeProduto);
    cbUnidade->setEnabled(!UtilizaNumSerie && !UtilizaGradeProduto);
    edQuantEmbalagem->setEnabled(!UtilizaNumSerie);
    btExcluirGrade->setEnabled(!LinhasGradeItem().isEmpty());
}

// Copies the whole draft row to the screen. While FExibindo is on, ValorEditado and the product
// callback ignore the changes made here; otherwise showing an item would write to it.
void TfrmNFEntradaItemCadastro::ExibirItem() {
    if (FLinha < 0)
        return;
    FExibindo = true;
    for (const TCampoValor& c : FCampos)
        c.Editor->setText(Formatar(Dinheiro(c.Coluna), c.Casas));
    const int produto = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    // A product id of 0 is passed as null, so the selector shows no product.
    DadosProduto.SetValue(QStringLiteral("NFEI_IDPRODUTO"),
                          produto > 0 ? QVariant(produto) : QVariant());
    SeletorProduto->AtualizarExibicao();
    if (SeletorProduto->Combo->currentIndex() >= 0)
        SeletorProduto->Combo->setEditText(
            SeletorProduto->Combo->itemText(SeletorProduto->Combo->currentIndex()));
    lbProdutoDescricao->setText(Texto("LOOK_PRODDESCRICAO"));
    edNCM->setText(Texto("NFEI_NCM"));
    edCEST->setText(Texto("NFEI_CEST"));
    const QDate venc =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_DTVENCIMENTO")).toDate();
    edVencimento->setText(venc.isValid() ? venc.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    const auto& itens = FRascunho.Itens();
    SelecionarCombo(cbUnidade, itens.Value(FLinha, QStringLiteral("NFEI_IDUNIDADE")));
    SelecionarCombo(cbCFOP, itens.Value(FLinha, QStringLiteral("NFEI_IDCFOP")));
    SelecionarCombo(cbCSTA, itens.Value(FLinha, QStringLiteral("NFEI_IDCSTA")));
    SelecionarCombo(cbCSTB, itens.Value(FLinha, QStringLiteral("NFEI_IDCSTB")));
    SelecionarCombo(cbCSOSN, itens.Value(FLinha, QStringLiteral("NFEI_IDCSOSN")));
    SelecionarCombo(cbPisCST, itens.Value(FLinha, QStringLiteral("NFEI_PIS_CST")));
    SelecionarCombo(cbCofinsCST, itens.Value(FLinha, QStringLiteral("NFEI_COFINS_CST")));
    // Turned off before the grids are shown, because ExibirGrade and ExibirArmas set the flag
    // themselves and clear it when they end. Called earlier, they would leave the remaining fields
    // unprotected.
    FExibindo = false;
    ExibirGrade();
    ExibirArmas();
    AtualizarAbas();
}

// Rebuilds the grid from the draft and adds up the quantities for the total below it. Colour and
// size are read-only, which leaves the quantity as the one column to type in.
void TfrmNFEntradaItemCadastro::ExibirGrade() {
    FExibindo = true;
    const QVector<int> linhas = LinhasGradeItem();
    const auto& g = FRascunho.Grades();
    grdGrade->setRowCount(int(linhas.size()));
    Currency soma;
    for (int n = 0; n < linhas.size(); ++n) {
        const int r = linhas[n];
        for (int col = 0; col < 2; ++col) {
            auto* item = new QTableWidgetItem(
                g.Value(r, col == 0 ? QStringLiteral("COR") : QStringLiteral("TAMANHO"))
                    .toString());
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdGrade->setItem(n, col, item);
        }
        const Currency q = ComoDinheiro(g.Value(r, QStringLiteral("QUANTIDADE")));
        soma += q;
        grdGrade->setItem(n, 2, new QTableWidgetItem(Formatar(q, 4)));
    }
    lbTotalGrade->setText(Formatar(soma, 4));
    FExibindo = false;
}

void TfrmNFEntradaItemCadastro::ExibirArmas() {
    FExibindo = true;
    const QVector<int> linhas = LinhasArmasItem();
    const auto& a = FRascunho.Armas();
    grdArmas->setRowCount(int(linhas.size()));
    static const char* const kColunas[] = {"TPARMA", "NSERIE", "CANO", "DESCRICAO"};
    for (int n = 0; n < linhas.size(); ++n)
        for (int col = 0; col < 4; ++col) {
            QString v = a.Value(linhas[n], QString::fromLatin1(kColunas[col])).toString().trimmed();
            // Type "1" is shown as restricted and any other filled value as allowed; a blank stays
            // blank, so a weapon with no type yet does not look classified.
            if (col == 0 && !v.isEmpty())
                v = v == QLatin1String("1") ? QStringLiteral("1 - Uso Restrito")
                                            : QStringLiteral("0 - Uso Liberado");
            grdArmas->setItem(n, col, new QTableWidgetItem(v));
        }
    FExibindo = false;
}

void TfrmNFEntradaItemCadastro::BuscarNCMClick() {
    const QString ncm = BuscaNCM() ? BuscaNCM()() : tax::TfrmNCMBusca::Buscar();
    const QString digitos = SomenteDigitos(ncm);
    // A search closed without a choice gives no digits and keeps the item's NCM.
    if (digitos.isEmpty() || FLinha < 0)
        return;
    FRascunho.Itens().SetValue(FLinha, QStringLiteral("NFEI_NCM"), digitos);
    // Everything is shown again, not just the NCM field, because the new code may show or hide the
    // weapons tab.
    ExibirItem();
}

// Adds a row for each variation chosen, tied to the item by its id and with quantity zero, to be
// typed in the grid afterwards.
void TfrmNFEntradaItemCadastro::AdicionarGradeClick() {
    const int produto =
        FLinha < 0 ? 0 : FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt();
    if (produto <= 0) {
        ExibirMensagem(QString::fromUtf8("Escolha a mercadoria antes de visualizar a grade."));
        return;
    }
    QVector<products::TGradeProduto> escolhidas;
    const bool ok = EscolhaGrade()
                        ? EscolhaGrade()(this, produto, escolhidas)
                        : products::TfrmGradeEscolher::Selecionar(this, produto, escolhidas);
    if (!ok)
        return;
    const int item =
        FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")).toInt();
    auto& g = FRascunho.Grades();
    for (const products::TGradeProduto& e : escolhidas) {
        // Each row has its own save point. On an error the half-filled row is removed and the
        // error goes on to the caller, while the rows added before it stay in the draft.
        const qint64 ponto = g.SavePoint();
        try {
            const int r = g.AppendRow();
            g.SetValue(r, QStringLiteral("ID_NF"), FRascunho.Nota());
            g.SetValue(r, QStringLiteral("ID_ITEM"), item);
            g.SetValue(r, QStringLiteral("ID_GRADE"), qlonglong(e.Id));
            g.SetValue(r, QStringLiteral("QUANTIDADE"), ValorDinheiro(Currency()));
            g.SetValue(r, QStringLiteral("COR"), e.Cor);
            g.SetValue(r, QStringLiteral("TAMANHO"), e.Tamanho);
        } catch (...) {
            g.RestoreSavePoint(ponto);
            throw;
        }
    }
    ExibirItem();
}

// The selected grid row is turned into a table row through LinhasGradeItem, as the table also
// holds other items' variations and deleted rows. Using the grid index directly could delete the
// variation of another item.
void TfrmNFEntradaItemCadastro::ExcluirGradeClick() {
    const QVector<int> linhas = LinhasGradeItem();
    const int n = grdGrade->currentRow();
    if (n < 0 || n >= linhas.size())
        return;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?").arg(FUsuario),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FRascunho.Grades().DeleteRow(linhas[n]);
    ExibirItem();
}

// The row starts with just the ids of the note and the item. The cursor then goes to the last grid
// row, column 1, the serial number.
void TfrmNFEntradaItemCadastro::AdicionarArmaClick() {
    if (FLinha < 0)
        return;
    auto& a = FRascunho.Armas();
    const int r = a.AppendRow();
    a.SetValue(r, QStringLiteral("NFEI_IDNFENTRADA"), FRascunho.Nota());
    a.SetValue(r, QStringLiteral("NFEI_IDNFENTRADAITEM"),
               FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDNFENTRADAITEM")));
    ExibirArmas();
    grdArmas->setCurrentCell(grdArmas->rowCount() - 1, 1);
}

void TfrmNFEntradaItemCadastro::ExcluirArmaClick() {
    const QVector<int> linhas = LinhasArmasItem();
    const int n = grdArmas->currentRow();
    if (n < 0 || n >= linhas.size())
        return;
    auto& a = FRascunho.Armas();
    // A row still without its serial is one being inserted: dropped without a question.
    if (!(a.State(linhas[n]) == platform::db::RowState::Inserted &&
          a.Value(linhas[n], QStringLiteral("NSERIE")).toString().trimmed().isEmpty()) &&
        framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QString::fromUtf8("%1, deseja realmente excluir o registro selecionado?").arg(FUsuario),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    a.DeleteRow(linhas[n]);
    ExibirArmas();
}

// Checks in a fixed order: total and variations, the reduced base question, the item's tax rules,
// then the required fields. Any refusal returns false with the edit still open and the typed
// values kept. The confirm flags change after the last check.
bool TfrmNFEntradaItemCadastro::Confirmar() {
    if (!FItemEmEdicao || FLinha < 0)
        return false;
    TConferenciaItemNFEntrada c;
    c.ValorTotal = Dinheiro("NFEI_VLRTOTAL");
    c.QuantDigitada = Dinheiro("NFEI_QUANTDIGITADA");
    c.QuantEmbalagem = Dinheiro("NFEI_QUANTEMBALAGEM");
    c.PossuiGrade = pgImpostos->isTabVisible(pgImpostos->indexOf(tbsGrade));
    for (int r : LinhasGradeItem())
        c.QuantidadesGrade.append(
            ComoDinheiro(FRascunho.Grades().Value(r, QStringLiteral("QUANTIDADE"))));
    c.CstB = Texto("NFEI_IDCSTB");
    c.CstPIS = Texto("NFEI_PIS_CST");
    c.CstCOFINS = Texto("NFEI_COFINS_CST");
    c.Csosn = Texto("NFEI_IDCSOSN");
    c.BaseICMS = Dinheiro("NFEI_BASEICMS");
    c.TipoEmitente =
        FRascunho.Cabecalho().RowCount() > 0
            ? FRascunho.Cabecalho().Value(0, QStringLiteral("NFE_TPEMITENTE")).toString().trimmed()
            : QString();
    c.Cfop = FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDCFOP")).toInt();
    c.RegimeEmpresa = FEmpresa.Regime;
    QString erro = ConferirValorEGradeItem(c);
    if (!erro.isEmpty()) {
        // The same check covers the total and the variations, so the focus moves to the total just
        // when that is the amount at fault.
        if (c.ValorTotal <= Currency())
            edValorTotal->setFocus();
        AvisarValidacao(erro);
        return false;
    }
    // Asks instead of refusing: Yes goes on with the remaining checks, any other answer returns to
    // the item.
    if (PerguntarBaseReduzida(c) &&
        framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Base reduzida"),
            QString::fromUtf8("O percentual para bases reduzidas dever ser menor que 100%, deseja "
                              "continuar assim mesmo?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return false;
    erro = ValidarItemNFEntrada(c);
    if (!erro.isEmpty()) {
        AvisarValidacao(erro);
        return false;
    }
    // The stored quantity is packaging times typed quantity: 5 boxes of 12 give 60. It is set here
    // again so that it agrees with the two values just checked.
    DefinirDinheiro("NFEI_QUANTIDADE", c.QuantEmbalagem * c.QuantDigitada);
    // The required fields of the item.
    QStringList faltando;
    if (FRascunho.Itens().Value(FLinha, QStringLiteral("NFEI_IDPRODUTO")).toInt() <= 0)
        faltando << QString::fromUtf8("Código do Produto");
    if (Texto("NFEI_IDUNIDADE").isEmpty())
        faltando << QStringLiteral("Embalagem");
    if (c.Cfop <= 0)
        faltando << QStringLiteral("CFOP");
    if (c.CstB.isEmpty())
        faltando << QStringLiteral("CST");
    if (CstExigeNaturezaReceita(c.CstPIS) && Texto("NFEI_PIS_IDNATUREZA_RECEITA").isEmpty())
        faltando << QStringLiteral("Natureza da Receita (PIS)");
    if (CstExigeNaturezaReceita(c.CstCOFINS) && Texto("NFEI_COFINS_IDNATUREZA_RECEITA").isEmpty())
        faltando << QStringLiteral("Natureza da Receita (COFINS)");
    if (!faltando.isEmpty()) {
        QString m = QString::fromUtf8("Preencha os campos obrigatórios:");
        for (const QString& f : faltando)
            m += QStringLiteral("\n• ") + f;
        AvisarValidacao(m);
        return false;
    }
    FRascunho.DefinirUltimoCFOP(c.Cfop);
    // Stays true even if the item started next is cancelled, since the draft already has a
    // confirmed one.
    FConfirmouRascunho = true;
    // Closing the edit before the next one begins is what keeps this item: a later Esc goes back
    // to the new save point taken by IniciarEdicao, not to the one from before this item.
    FItemEmEdicao = false;
    if (FNovoItem) {
        // The next item starts at once.
        IniciarEdicao();
        MarcarNaoDigitado();
        SeletorProduto->Combo->setFocus();
        return true;
    }
    Fechar();
    return true;
}

// The flag is cleared before the draft is restored, so a field that loses focus as the editor
// closes is ignored by ValorEditado instead of writing into the restored row.
void TfrmNFEntradaItemCadastro::Cancelar() {
    if (FItemEmEdicao) {
        FItemEmEdicao = false;
        FRascunho.CancelarEdicaoItem(FPontoEdicao);
    }
    Fechar();
}

void TfrmNFEntradaItemCadastro::Fechar() {
    if (FAoFechar) {
        // The callback is copied because closing may destroy this editor, and with it the member,
        // while the function is still running. Nothing of the editor may be used after the call.
        auto aoFechar = FAoFechar;
        aoFechar();
    } else {
        close();
    }
}

// An exception from the draft or the database is shown like a failed check and does not reach Qt's
// event loop.
void TfrmNFEntradaItemCadastro::btConfirmaClick() {
    try {
        Confirmar();
    } catch (const std::exception& e) {
        AvisarValidacao(platform::db::ErrorText(e));
    }
}

void TfrmNFEntradaItemCadastro::btCancelaClick() {
    Cancelar();
}

}  // namespace purchasing
