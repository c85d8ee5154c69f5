/*
 * Edits one item of a note draft: each widget is tied to a column, a change is written to the
 * current row of the draft's item table, FEdicao recalculates what depends on it, and Exibir draws
 * the row again. Exibir is the common way back from data to screen; it raises FExibindo so that
 * the edit handlers ignore the signals its own updates cause. Saving and cancelling are done by
 * FEdicao and end in Fechar, except that a saved new item leaves the form open. The grade table of
 * the draft is filtered while the form works and is released on closing.
 */
#include "invoicing/editor/ui/frm_nfsaida_item_cadastro.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "invoicing/editor/core/habilitacao_item_nfsaida.h"
#include "invoicing/editor/ui/frm_arma_busca.h"
#include "invoicing/editor/ui/frm_nfsaida_numero_serie.h"
#include "invoicing/notes/store/rascunho_nfsaida.h"
#include "invoicing/rules/store/campos_tabela.h"
#include "invoicing/rules/store/consultas_item_nfsaida.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/fxutil/texto.h"
#include "platform/ui/grade_dados.h"
#include "products/product/core/consulta_gtin.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/product/ui/frm_grade_escolher.h"
#include "products/search/ui/frm_produto_busca.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace invoicing {

using platform::db::MemoryTable;

namespace {

// Text that cannot be read gives a default Currency and no error, so a caller that must tell an
// empty box from a typed zero has to look at the text itself, as ValorEditado does for the
// nullable columns.
Currency LerValor(const QString& texto) {
    return platform::base::LerValorDigitado(texto).value_or(Currency());
}

// The fields whose change recomputes the total from quantity, unit value and discount.
bool MudaTotal(const QString& c) {
    return c == QLatin1String("NFSI_QUANTIDADE") || c == QLatin1String("NFSI_VLRUNITARIO") ||
           c == QLatin1String("NFSI_VLRDESCONTO");
}

// Column 0 of the list is the code and column 1, where present, its description. Entry 0 of the
// combo is a blank with null data, and Exibir relies on that position when the row has no code.
// Signals are blocked because clearing and filling move the current index.
void PreencherSituacoes(QComboBox* combo, const MemoryTable& lista) {
    const QSignalBlocker b(combo);
    combo->clear();
    combo->addItem(QString(), QVariant());
    // A list without fields has no column 0 to read, so the combo keeps just its blank entry.
    if (lista.FieldCount() == 0)
        return;
    for (int i = 0; i < lista.RecordCount(); ++i) {
        const QString codigo = lista.ValueAt(i, 0).toString().trimmed();
        const QString texto =
            lista.FieldCount() > 1 ? lista.ValueAt(i, 1).toString().trimmed() : QString();
        // A row with "41" and "Isenta" is shown as "41 - Isenta", while the entry's data stays
        // "41", which is what gets stored in the item and searched for later. Without a
        // description the code stands alone, with no dangling dash.
        combo->addItem(texto.isEmpty() ? codigo : codigo + QStringLiteral(" - ") + texto, codigo);
    }
}

}  // namespace

// The order of the steps matters. FEdicao must exist before anything asks it what to show. The
// lists are loaded before the screen is built, because Situacao copies its list into the combo
// when it creates it. The row is opened as a new or an existing item before the selector is set up
// and before the first Exibir, which reads that row.
TfrmNFSaidaItemCadastro::TfrmNFSaidaItemCadastro(QWidget* AOwner,
                                                 std::function<void()> RecalcularNota,
                                                 int UltimoCFOP, bool Novo,
                                                 TRascunhoNFSaidaFireDAC& Rascunho,
                                                 const TDestinatarioItemNFSaida& Destinatario,
                                                 const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(AOwner),
      FRascunho(Rascunho),
      FRecalcularNota(std::move(RecalcularNota)),
      FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmNFSaidaItemCadastro"));
    setWindowTitle(kTituloItemNFSaida);
    SetTudoMaisculo(false);
    FEdicao =
        std::make_unique<TEdicaoItemNFSaida>(Rascunho, Novo, UltimoCFOP, Destinatario, Definicao);
    CarregarSeletorItemNFSaida(FUnidades, TTipoSeletorItemNFSaida::tsiUnidades);
    CarregarSeletorItemNFSaida(FOrigens, TTipoSeletorItemNFSaida::tsiOrigens);
    CarregarSeletorItemNFSaida(FCSTs, TTipoSeletorItemNFSaida::tsiCST);
    CarregarSeletorItemNFSaida(FCSOSNs, TTipoSeletorItemNFSaida::tsiCSOSN);
    // The IPI list is the one that varies with the note: the flag is true just when the trimmed
    // note type is "E".
    CarregarTiposIPI(FIPIs, Destinatario.TipoNota.trimmed() == QLatin1String("E"));
    CarregarSeletorItemNFSaida(FPISs, TTipoSeletorItemNFSaida::tsiTiposPIS);
    CarregarSeletorItemNFSaida(FCOFINSs, TTipoSeletorItemNFSaida::tsiTiposCOFINS);
    MontarTela();
    DefinirTitulo(Novo ? QStringLiteral("Adicionar item") : QStringLiteral("Editar item"), !Novo);
    if (Novo)
        FEdicao->IniciarNovoItem();
    else
        FEdicao->EditarItem();
    // The product is also typed: code, barcode or description.
    SeletorProduto->Combo->setEditable(true);
    // By default an editable combo adds the typed text as a new entry on Enter. Such an entry
    // would carry no product code, so insertion is off and ProdutoDigitado turns the text into an
    // existing entry.
    SeletorProduto->Combo->setInsertPolicy(QComboBox::NoInsert);
    connect(SeletorProduto->Combo->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ProdutoDigitado(); });
    // Ties the selector to the product column of the item row. The last callback reacts to a
    // product choice; it does nothing while Exibir is drawing, since a redraw would otherwise load
    // the same product again and overwrite what the user had changed in the item.
    SeletorProduto->Configurar(
        &FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"),
        [](MemoryTable& d) { CarregarSeletorItemNFSaida(d, TTipoSeletorItemNFSaida::tsiProdutos); },
        [this](QObject*) {
            if (FExibindo)
                return;
            const int produto = SeletorProduto->CodigoAtual();
            if (produto <= 0)
                return;
            // The serial number dialog is handed over as a callback, so FEdicao can ask for
            // numbers in the middle of loading the product. After an error the message is shown
            // and Exibir still runs, so the screen matches whatever the row holds by then.
            try {
                FEdicao->CarregarProduto(produto, [this](int p, QStringList& numeros) {
                    return TfrmNFSaidaNumeroSerie::Selecionar(this, p, numeros);
                });
            } catch (const platform::base::EErro& e) {
                framework::TMensagemControl::ShowInformacao(
                    QString::fromUtf8("Informação"),
                    QString::fromUtf8("Ocorreu o seguinte erro:\n") + e.Mensagem());
            }
            Exibir();
        });
    // The item can be changed just while the note's situation is "A". Disabling pgDados disables
    // every widget inside it, so in other situations its contents are displayed but take no input.
    const bool aberta =
        CampoTexto(FRascunho.FCabecalho, QStringLiteral("NFS_SITUACAO")).trimmed() ==
        QLatin1String("A");
    pgDados->setEnabled(aberta);
    // These tabs are decided once, when the form opens. The grade and LPG tabs are decided again
    // on each Exibir, because they can change with the item being edited.
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsPartilha), FEdicao->PartilhaVisivel());
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsIPIDevolvido), FEdicao->IPIDevolvidoVisivel());
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsII), FEdicao->IIVisivel());
    cbCSOSN->setVisible(FEdicao->SimplesNacional());
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsArma), FEdicao->ComercializaArmas());
    Exibir();
    ConfigurarAcoes([this] { GravarItem(); }, [this] { CancelarItem(); });
}

// Covers a form destroyed without passing through Fechar: the filter sits on a table of the draft,
// not of the form, and would otherwise stay behind.
TfrmNFSaidaItemCadastro::~TfrmNFSaidaItemCadastro() {
    DesligarFiltroGrade();
}

// Also empties the expression, so that switching the filter on later cannot bring back the rows of
// an old line. Calling it twice does no harm, which happens when Fechar is followed by the
// destructor.
void TfrmNFSaidaItemCadastro::DesligarFiltroGrade() {
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    g.SetFiltered(false);
    g.SetFilter({});
}

namespace {
// Holds a replacement for the product search dialog, shared by all instances of the form. While
// the function is empty, ProdutoDigitado opens the dialog. The other holders below follow the same
// pattern for CEST, grade and weapon.
std::function<int(const std::vector<int>&)>& EscolhaProduto() {
    static std::function<int(const std::vector<int>&)> e;
    return e;
}
}  // namespace

namespace {
std::function<QString()>& BuscaCEST() {
    static std::function<QString()> b;
    return b;
}
}  // namespace

// Takes effect for forms already open too, since the holder is read at each click. Passing an
// empty function brings the dialog back.
void TfrmNFSaidaItemCadastro::DefinirBuscaCEST(std::function<QString()> Buscar) {
    BuscaCEST() = std::move(Buscar);
}

// Does nothing when the button is disabled or there is no item row to receive the code.
void TfrmNFSaidaItemCadastro::BuscarCESTClick() {
    MemoryTable& itens = FRascunho.FItens;
    if (!btCEST->isEnabled() || itens.IsEmpty())
        return;
    QString codigo;
    if (BuscaCEST())
        codigo = BuscaCEST()();
    else if (!tax::TfrmCESTBusca::Selecionar(this, FDefinicao, codigo))
        codigo.clear();
    // The code is stored with digits alone, so "28.038.00" becomes "2803800". A cancelled search
    // leaves the text empty and ends here, before the row is touched.
    const QString digitos = platform::fxutil::SomenteNumeros(codigo);
    if (digitos.isEmpty())
        return;
    // A row at rest has to be put in edit state before it takes a value. The typed boxes ignore
    // input in that state, whereas this button opens the row itself.
    if (itens.State() == MemoryTable::RowState::Browse)
        itens.Edit();
    itens.SetValue(QStringLiteral("NFSI_CEST"), digitos);
    Exibir();
}

// One routine serves both taxes; the flag picks the columns, combo, label, list and remembered
// situation, which must all belong to the same tax. Exibir calls it once for each.
void TfrmNFSaidaItemCadastro::AtualizarNaturezas(bool Cofins) {
    const MemoryTable& itens = FRascunho.FItens;
    const QString situacao = CampoTexto(itens, Cofins ? QStringLiteral("NFSI_COFINS_SITUACAO")
                                                      : QStringLiteral("NFSI_PIS_SITUACAO"))
                                 .trimmed();
    QComboBox* combo = Cofins ? cbNaturezaCOFINS : cbNaturezaPIS;
    QLabel* rotulo = Cofins ? lbNaturezaCOFINS : lbNaturezaPIS;
    MemoryTable& lista = Cofins ? FNaturezasCOFINS : FNaturezasPIS;
    QString& carregada = Cofins ? FCSTNaturezasCofins : FCSTNaturezasPIS;
    const bool obrigatoria = NaturezaReceitaObrigatoria(situacao);
    rotulo->setText(obrigatoria ? QStringLiteral("Natureza da Receita*")
                                : QStringLiteral("Natureza da Receita"));
    const QSignalBlocker b(combo);
    if (!obrigatoria) {
        // Forgetting the situation is what makes the list load again later. Otherwise, going from
        // one situation that needs a nature to one that does not, and back to the first, would
        // find it marked as loaded and leave the combo empty.
        carregada.clear();
        lista.Close();
        combo->clear();
        combo->setEnabled(false);
        return;
    }
    // The list of a situation is read once, until another situation is chosen.
    if (carregada != situacao) {
        CarregarNaturezasReceita(lista, situacao);
        carregada = situacao;
        combo->clear();
        combo->addItem(QString(), QVariant());
        for (int i = 0; i < lista.RecordCount(); ++i)
            combo->addItem(QStringLiteral("%1 - %2 - %3")
                               .arg(lista.ValueAt(i, lista.FieldIndex(QStringLiteral("TABELA")))
                                        .toString()
                                        .trimmed(),
                                    lista.ValueAt(i, lista.FieldIndex(QStringLiteral("CODIGO")))
                                        .toString()
                                        .trimmed(),
                                    lista.ValueAt(i, lista.FieldIndex(QStringLiteral("DESCRICAO")))
                                        .toString()
                                        .trimmed()),
                           lista.ValueAt(i, lista.FieldIndex(QStringLiteral("ID_NATUREZA"))));
    }
    combo->setEnabled(true);
    // Looks up the stored id among the entries. The search starts at 1 because entry 0 is the
    // blank, and a null value or an id absent from the list leaves that blank selected. An id held
    // by entry 3 selects index 3.
    const QVariant atual = itens.Value(Cofins ? QStringLiteral("NFSI_COFINS_IDNATUREZA_RECEITA")
                                              : QStringLiteral("NFSI_PIS_IDNATUREZA_RECEITA"));
    int i = 0;
    for (int k = 1; k < combo->count() && !atual.isNull(); ++k)
        if (combo->itemData(k).toInt() == atual.toInt())
            i = k;
    combo->setCurrentIndex(i);
}

namespace {
std::function<std::vector<TVarianteGrade>(int)>& EscolhaGrade() {
    static std::function<std::vector<TVarianteGrade>(int)> e;
    return e;
}
std::function<bool(int, TSerieArmamento&)>& BuscaArma() {
    static std::function<bool(int, TSerieArmamento&)> b;
    return b;
}
// Editing one of these columns makes ValorEditado call MonoAlterou. A further numeric column that
// should do so has to be added here. The taxable unit, NFSI_TRIB_UNID, is text and gets the same
// call from the handler in Texto.
const char* const kColunasMono[] = {"NFSI_QUANTIDADE",  "NFSI_VLRUNITARIO", "NFSI_VLRDESCONTO",
                                    "NFSI_VBCSTRET",    "NFSI_VICMSSTRET",  "NFSI_VBCSTDEST",
                                    "NFSI_VICMSSTDEST", "NFSI_TRIB_QT",     "RTC_MONO_IBS_RET",
                                    "RTC_MONO_CBS_RET"};
bool AlteraMono(const QString& coluna) {
    for (const char* c : kColunasMono)
        if (coluna == QLatin1String(c))
            return true;
    return false;
}
// The withheld monophasic values: empty is "not informed", unlike zero.
bool Anulavel(const QString& coluna) {
    return coluna == QLatin1String("RTC_MONO_IBS_RET") ||
           coluna == QLatin1String("RTC_MONO_CBS_RET");
}
}  // namespace

void TfrmNFSaidaItemCadastro::DefinirEscolhaGrade(
    std::function<std::vector<TVarianteGrade>(int Produto)> Escolher) {
    EscolhaGrade() = std::move(Escolher);
}

void TfrmNFSaidaItemCadastro::DefinirBuscaArma(
    std::function<bool(int Produto, TSerieArmamento& Serie)> Buscar) {
    BuscaArma() = std::move(Buscar);
}

// Creates a text box tied to a column and registers it in FTextos, from which Exibir fills it. On
// leaving the box the text is trimmed and put in capitals, so " ab1 " is stored as "AB1". Nothing
// is written while the screen is being drawn or the row is not in edit.
QLineEdit* TfrmNFSaidaItemCadastro::Texto(QWidget* Pai, const QString& Coluna, int Limite) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setMaxLength(Limite);
    FTextos.append({ed, Coluna});
    connect(ed, &QLineEdit::editingFinished, this, [this, ed, Coluna] {
        MemoryTable& itens = FRascunho.FItens;
        if (FExibindo || itens.State() == MemoryTable::RowState::Browse)
            return;
        const QString t = ed->text().trimmed().toUpper();
        // Leaving the box without a real change stops here and avoids a needless write and redraw.
        if (t == CampoTexto(itens, Coluna).trimmed())
            return;
        // An emptied box is stored as null and not as an empty string.
        itens.SetValue(Coluna, t.isEmpty() ? QVariant() : QVariant(t));
        if (Coluna == QLatin1String("NFSI_TRIB_UNID"))
            FEdicao->MonoAlterou();
        Exibir();
    });
    return ed;
}

// Finds boxes made by Texto and gives null for other columns; the numeric ones are in FCampos and
// are found by Campo.
QLineEdit* TfrmNFSaidaItemCadastro::CampoTextoItem(const QString& Coluna) const {
    for (const auto& [ed, c] : FTextos)
        if (c == Coluna)
            return ed;
    return nullptr;
}

// Draws the LPG tab from one snapshot of FEdicao's state, so the parts of the panel agree with
// each other. It runs inside Exibir, with FExibindo raised, after the row's values are in their
// boxes.
void TfrmNFSaidaItemCadastro::AtualizarPainelMono() {
    const TPainelMonoGLP p = FEdicao->PainelMonoGLP();
    pgImpostos->setTabVisible(pgImpostos->indexOf(tbsRTCGLP), p.Visivel);
    grpMono->setVisible(p.Visivel);
    grpMono->setTitle(p.Titulo);
    lbResultadoMono->setVisible(p.Resultado);
    // The panel is found by its object name, so a rename where it is built must be repeated here;
    // if it is not found, this step is simply skipped.
    if (auto* retidos = grpMono->findChild<QWidget*>(QStringLiteral("pnRetidosMono")))
        retidos->setVisible(p.Retidos);
    lbDicaMono->setVisible(p.Retidos);
    chkConfirmaMono->setVisible(p.Retidos);
    chkConfirmaMono->setChecked(FEdicao->ConfirmacaoMono());
    // The result text is asked for just when it will be shown and there is an item row to compute
    // it from.
    if (p.Resultado && !FRascunho.FItens.IsEmpty())
        lbResultadoMono->setText(FEdicao->ResultadoMonoGLP());
}

// Adds the chosen variants of the product to this line. A missing product is raised as an
// exception so that it reaches the user by the same warning as a refusal from AdicionarGrade;
// after either one the screen is not redrawn.
void TfrmNFSaidaItemCadastro::btGradeAddClick() {
    const int produto = CampoInteiro(FRascunho.FItens, QStringLiteral("NFSI_IDPRODUTO"), 0);
    try {
        if (produto < 1)
            throw EItemNFSaida(
                QString::fromUtf8("Escolha a mercadoria antes de visualizar a grade."));
        std::vector<TVarianteGrade> escolhidas;
        if (EscolhaGrade()) {
            escolhidas = EscolhaGrade()(produto);
        } else {
            QVector<products::TGradeProduto> grades;
            if (products::TfrmGradeEscolher::Selecionar(this, produto, grades))
                for (const products::TGradeProduto& g : grades)
                    escolhidas.push_back({int(g.Id), g.Cor, g.Tamanho});
        }
        // Nothing chosen counts as a cancel, and the filter is not touched.
        if (escolhidas.empty())
            return;
        // A new row carries the line's number only once it is written: the filter waits.
        MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
        g.SetFiltered(false);
        try {
            FEdicao->AdicionarGrade(escolhidas);
        } catch (...) {
            // The filter must come back on failure too, or the grid would list the grade rows of
            // the note's other lines. The error then goes on to the outer handler, which shows it.
            g.SetFiltered(true);
            throw;
        }
        g.SetFiltered(true);
    } catch (const platform::base::EErro& e) {
        AvisarValidacao(e.Mensagem());
        return;
    }
    Exibir();
}

// Needs a current row in the grade table. The second button is the default, so pressing Enter
// without reading does not delete.
void TfrmNFSaidaItemCadastro::btGradeDelClick() {
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    if (g.IsEmpty() || g.RecNo() < 0)
        return;
    if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
            QStringLiteral("Excluir"),
            QStringLiteral("%1, deseja realmente excluir o registro selecionado?")
                .arg(framework::UsuarioSessao().Nome()),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    FEdicao->RemoverGrade(g.Value(QStringLiteral("ID_GRADE")).toInt());
    Exibir();
}

// Passes the typed quantity to FEdicao instead of writing the table here. An unchanged quantity is
// left alone, so merely passing through the box has no effect.
void TfrmNFSaidaItemCadastro::GradeQuantidadeEditada() {
    MemoryTable& g = FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades);
    if (FExibindo || g.IsEmpty() || g.RecNo() < 0)
        return;
    const Currency q = LerValor(edGradeQuantidade->text());
    if (q == CampoMoeda(g, QStringLiteral("QUANTIDADE")))
        return;
    FEdicao->AlterarQuantidadeGrade(g.Value(QStringLiteral("ID_GRADE")).toInt(), q);
    Exibir();
}

// Weapons are searched within one product, hence the demand for a product first. A cancelled
// search leaves the four weapon columns as they were.
void TfrmNFSaidaItemCadastro::btArmaBuscaClick() {
    MemoryTable& itens = FRascunho.FItens;
    const int produto = CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0);
    if (produto < 1) {
        AvisarValidacao(QStringLiteral(
            "Favor informar os dados dos produto antes de selecionar o número de série."));
        return;
    }
    TSerieArmamento arma;
    const bool escolheu =
        BuscaArma() ? BuscaArma()(produto, arma) : TfrmArmaBusca::Selecionar(produto, arma);
    if (!escolheu)
        return;
    if (itens.State() == MemoryTable::RowState::Browse)
        itens.Edit();
    // The type is stored as text because Exibir looks up the combo entry by text.
    itens.SetValue(QStringLiteral("NFSI_ARMA_TIPO"), QString::number(arma.Tipo));
    itens.SetValue(QStringLiteral("NFSI_ARMA_SERIE"), arma.NumeroSerie);
    itens.SetValue(QStringLiteral("NFSI_ARMA_CANO"), arma.Cano);
    itens.SetValue(QStringLiteral("NFSI_ARMA_DESCR"), arma.Descricao);
    Exibir();
}

void TfrmNFSaidaItemCadastro::DefinirEscolhaProduto(
    std::function<int(const std::vector<int>&)> Escolher) {
    EscolhaProduto() = std::move(Escolher);
}

// Turns typed text into a product: ValidarProdutoDigitado resolves it to a code, the code is
// looked up in the combo, and selecting that entry hands over to the selector, as if it had been
// picked from the list.
void TfrmNFSaidaItemCadastro::ProdutoDigitado() {
    QComboBox* combo = SeletorProduto->Combo;
    // The field also finishes when the editor closes and takes the focus away: nothing is
    // checked then.
    if (FExibindo || !combo->isEditable() || !isVisible())
        return;
    const QString texto = combo->currentText();
    // The text still equals the current entry, so nothing was typed and there is nothing to
    // resolve.
    if (combo->currentIndex() >= 0 && texto == combo->itemText(combo->currentIndex()))
        return;
    // Resolving the text may open a search dialog or a warning, so the open list is closed first.
    combo->hidePopup();
    try {
        // The callback is for text that fits several products: it receives their codes and returns
        // the chosen one. The code starts at 0, which is the answer if the dialog sets none.
        const int produto = TEdicaoItemNFSaida::ValidarProdutoDigitado(
            texto, [this](const std::vector<int>& codigos) {
                if (EscolhaProduto())
                    return EscolhaProduto()(codigos);
                int codigo = 0;
                products::TfrmProdutoBusca::Selecionar(
                    this, products::TTipoProdutoBusca::tpbSemRestricao,
                    QVector<int>(codigos.begin(), codigos.end()), codigo);
                return codigo;
            });
        // A code can pass validation and still be absent from the combo's list; it is refused, as
        // there is no entry to select.
        const int i = combo->findData(produto);
        if (i < 0)
            throw EItemNFSaida(QStringLiteral("Código do Produto não encontrado!"));
        // Setting a combo to the index it already has does nothing in Qt, so the typed text would
        // stay on screen. The entry's own text is put back by hand in that case.
        if (i == combo->currentIndex())
            combo->setEditText(combo->itemText(i));
        else
            combo->setCurrentIndex(i);
    } catch (const platform::base::EErro& e) {
        // The display is restored from the row before the warning appears, so the refused text
        // does not pass for the item's product.
        SeletorProduto->AtualizarExibicao();
        AvisarValidacao(e.Mensagem());
    }
}

// Can be called again to replace the list. The completer, its model and its connection are made
// once, on the first call; connecting each time would make one pick run ValorEditado several
// times. Without a CFOP box there is nothing to attach to and the call has no effect.
void TfrmNFSaidaItemCadastro::DefinirCFOPs(const std::vector<TOpcaoNFSaida>& CFOPs) {
    QLineEdit* cfop = Campo(QStringLiteral("NFSI_IDCFOP"));
    if (!cfop)
        return;
    if (!FCompletadorCFOP) {
        FModeloCFOP = new QStandardItemModel(this);
        FCompletadorCFOP = new QCompleter(FModeloCFOP, this);
        // The list shows code and description; typing matches, and picking writes, the code.
        FCompletadorCFOP->setCompletionRole(Qt::UserRole);
        FCompletadorCFOP->setCompletionMode(QCompleter::PopupCompletion);
        FCompletadorCFOP->setFilterMode(Qt::MatchStartsWith);
        cfop->setCompleter(FCompletadorCFOP);
        // Picking from the popup does not by itself finish the editing, so the code is written to
        // the row at once instead of when the box loses focus.
        connect(FCompletadorCFOP, qOverload<const QString&>(&QCompleter::activated), this,
                [this, cfop](const QString& codigo) {
                    cfop->setText(codigo);
                    ValorEditado(QStringLiteral("NFSI_IDCFOP"), cfop);
                });
    }
    FModeloCFOP->clear();
    for (const TOpcaoNFSaida& o : CFOPs) {
        auto* item = new QStandardItem(o.Texto);
        // The description is what the popup shows, and the code is held under UserRole, where the
        // completer matches: typing "51" offers an entry whose code is 5102, and picking it writes
        // "5102".
        item->setData(o.Codigo.toString(), Qt::UserRole);
        FModeloCFOP->appendRow(item);
    }
}

// Null means that the column has no numeric box; the enabling code in Exibir counts on this to
// pass over such columns.
QLineEdit* TfrmNFSaidaItemCadastro::Campo(const QString& Coluna) const {
    for (const TCampoItem& c : FCampos)
        if (c.Coluna == Coluna)
            return c.Editor;
    return nullptr;
}

// Creates a numeric box and registers it in FCampos with its number of decimals. Read-only boxes
// are registered too, so Exibir fills them, while ValorEditado turns their signals away.
QLineEdit* TfrmNFSaidaItemCadastro::Valor(QWidget* Pai, const QString& Coluna, int Casas,
                                          bool SomenteLeitura) {
    auto* ed = new QLineEdit(Pai);
    ed->setObjectName(QStringLiteral("ed") + Coluna);
    ed->setAlignment(Qt::AlignRight);
    ed->setReadOnly(SomenteLeitura);
    FCampos.append({ed, Coluna, Casas});
    connect(ed, &QLineEdit::editingFinished, this,
            [this, Coluna, ed] { ValorEditado(Coluna, ed); });
    return ed;
}

// Creates a combo of codes tied to a column. The activated signal comes from a choice by the user
// and not from setCurrentIndex. The optional Alterado runs after the code is stored and before
// Exibir, so it sees the new code and what it changes is shown.
QComboBox* TfrmNFSaidaItemCadastro::Situacao(QWidget* Pai, const QString& Coluna,
                                             MemoryTable& Lista, std::function<void()> Alterado) {
    auto* cb = new QComboBox(Pai);
    cb->setObjectName(QStringLiteral("cb") + Coluna);
    // The longest description does not set the editor's width; the open list shows it whole.
    cb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cb->setMinimumContentsLength(12);
    PreencherSituacoes(cb, Lista);
    cb->view()->setMinimumWidth(cb->view()->sizeHintForColumn(0) + 24);
    FSituacoes.append({cb, Coluna});
    connect(cb, &QComboBox::activated, this, [this, cb, Coluna, Alterado] {
        if (FExibindo)
            return;
        FRascunho.FItens.SetValue(Coluna, cb->currentData());
        if (Alterado)
            Alterado();
        Exibir();
    });
    return cb;
}

// Takes a numeric box to the row. The withheld values and the CFOP have their own short paths; the
// others are validated, compared with the stored value, written and then recalculated according to
// the column.
void TfrmNFSaidaItemCadastro::ValorEditado(const QString& Coluna, QLineEdit* Editor) {
    if (FExibindo || Editor->isReadOnly() ||
        FRascunho.FItens.State() == MemoryTable::RowState::Browse)
        return;
    const Currency v = LerValor(Editor->text());
    if (AlteraMono(Coluna))
        FEdicao->MonoAlterou();
    if (Anulavel(Coluna)) {
        FRascunho.FItens.SetValue(
            Coluna, Editor->text().trimmed().isEmpty() ? QVariant() : QVariant::fromValue(v));
        Exibir();
        return;
    }
    if (Coluna == QLatin1String("NFSI_IDCFOP")) {
        // The CFOP is a whole code and not an amount, so it skips the Currency route: "5102" is
        // stored as 5102, and text that is not a number as 0.
        FRascunho.FItens.SetValue(Coluna, Editor->text().trimmed().toInt());
        FEdicao->CFOPAlterado();
        Exibir();
        return;
    }
    // On refusal the row still has its old value; Exibir puts it back in the box, and the focus
    // returns there for another try.
    const QString recusa = TEdicaoItemNFSaida::ValidarValorDigitado(Coluna, v.ToDouble());
    if (!recusa.isEmpty()) {
        AvisarValidacao(recusa);
        Exibir();
        Editor->setFocus();
        return;
    }
    // Stops a visit to the box without a change from recalculating, and from asking the question
    // about the unit value.
    if (CampoMoeda(FRascunho.FItens, Coluna) == v)
        return;
    FRascunho.FItens.SetValue(Coluna, QVariant::fromValue(v));
    // The three factors of the total lead to a new total. A total typed directly is kept, and the
    // unit value follows it just if the user agrees; the default answer is no. Other columns need
    // only the general recalculation.
    if (MudaTotal(Coluna)) {
        FEdicao->QuantidadeOuValorAlterado();
    } else if (Coluna == QLatin1String("NFSI_VLRTOTAL")) {
        FEdicao->Recalcular();
        if (framework::TMensagemControl::ShowConfirmacaoComTitulo(
                QStringLiteral("Valor total"),
                QStringLiteral("O valor  total foi alterado, deseja recalcular o valor unitário?"),
                framework::MB_DEFBUTTON2) == framework::mrYes)
            FEdicao->RecalcularUnitarioPeloTotal();
    } else {
        FEdicao->Recalcular();
    }
    Exibir();
}

// Redraws the whole form from the item row. FExibindo is raised at the start and lowered on the
// last line, so a return added in between would leave it raised and the edit handlers would ignore
// all further input.
void TfrmNFSaidaItemCadastro::Exibir() {
    FExibindo = true;
    const MemoryTable& itens = FRascunho.FItens;
    // The CFOP is shown as a whole number and an absent withheld value as an empty box. The rest
    // use the decimals of their box, with a comma and at most 4 places: 1.5 in a box of 2 decimals
    // reads "1,50".
    for (const TCampoItem& c : FCampos) {
        const QVariant v = itens.FieldIndex(c.Coluna) < 0 ? QVariant() : itens.Value(c.Coluna);
        if (c.Coluna == QLatin1String("NFSI_IDCFOP"))
            c.Editor->setText(v.isNull() ? QString() : QString::number(v.toInt()));
        else if (Anulavel(c.Coluna) && v.isNull())
            c.Editor->clear();
        else
            c.Editor->setText(
                CampoMoeda(itens, c.Coluna).ToString(qMin(c.Casas, 4), QLatin1Char(',')));
    }
    for (const TSituacao& s : FSituacoes) {
        const QString codigo = CampoTexto(itens, s.Coluna).trimmed();
        int i = s.Combo->findData(codigo);
        // A stored code that the list lacks is added as an entry of its own, so the item shows
        // what it really holds instead of a blank. An empty code selects entry 0.
        if (i < 0 && !codigo.isEmpty()) {
            s.Combo->addItem(codigo, codigo);
            i = s.Combo->count() - 1;
        }
        s.Combo->setCurrentIndex(i < 0 ? 0 : i);
    }
    if (auto* cls = findChild<QLineEdit*>(QStringLiteral("edCCLASSTRIB")))
        cls->setText(CampoTexto(itens, QStringLiteral("CCLASSTRIB")).trimmed());
    // Setting the text again would move the cursor to the start and drop the undo history, so it
    // is done just when the text differs.
    if (edObservacao->toPlainText() != CampoTexto(itens, QStringLiteral("NFSI_OBSERVACAO")))
        edObservacao->setPlainText(CampoTexto(itens, QStringLiteral("NFSI_OBSERVACAO")));
    SeletorProduto->AtualizarExibicao();
    {
        const QString cest = CampoTexto(itens, QStringLiteral("NFSI_CEST")).trimmed();
        edCEST->setText(cest);
    }
    AtualizarNaturezas(false);
    AtualizarNaturezas(true);
    for (const auto& [ed, coluna] : FTextos)
        ed->setText(CampoTexto(itens, coluna).trimmed());
    {
        const int i =
            cbArmaTipo->findData(CampoTexto(itens, QStringLiteral("NFSI_ARMA_TIPO")).trimmed());
        cbArmaTipo->setCurrentIndex(i < 0 ? 0 : i);
    }
    {
        const QString motivo = CampoTexto(itens, QStringLiteral("NFSI_MOTDESICMS")).trimmed();
        // Unlike the situation combos, a reason missing from the list is not added: the combo
        // falls back to entry 0, and the row keeps its value.
        const int i = motivo.isEmpty() ? 0 : cbMotivoDesoneracao->findData(motivo);
        cbMotivoDesoneracao->setCurrentIndex(i < 0 ? 0 : i);
    }
    AtualizarPainelMono();
    {
        // The grade of this line: its tab for a product with a grade, its rows only.
        const int produto = CampoInteiro(itens, QStringLiteral("NFSI_IDPRODUTO"), 0);
        pgImpostos->setTabVisible(pgImpostos->indexOf(tbsGrade),
                                  produto > 0 && FEdicao->UtilizaGrade());
        // The table is refreshed before the grid reloads and before the delete button is decided,
        // so both go by the same rows.
        FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades).Refresh();
        grdGrade->Recarregar();
        btGradeDel->setEnabled(!FRascunho.ObterDetalhe(TDetalheNFSaida::dnGrades).IsEmpty());
    }

    // The enabling of the situation codes.
    const auto habilitar = [this](std::initializer_list<const char*> colunas, bool h) {
        for (const char* c : colunas)
            if (QLineEdit* ed = Campo(QString::fromLatin1(c)))
                ed->setEnabled(h);
    };
    const QString cst = CampoTexto(itens, QStringLiteral("NFSI_IDCSTB")).trimmed();
    // Each rule found for the CST governs a group of boxes. With an empty CST this step is
    // skipped, and the boxes stay as they were.
    if (!cst.isEmpty()) {
        const THabilitacaoCST h = HabilitacaoCST(cst);
        habilitar({"NFSI_BASEICMS"}, h.PercentualBase);
        habilitar({"NFSI_VLRALIQUOTA"}, h.Aliquota);
        habilitar({"NFSI_VLRBASEICMS", "NFSI_VLRICMS"}, h.BaseValorICMS);
        habilitar({"NFSI_ST_BASECALC", "NFSI_ST_ALIQUOTA", "NFSI_ST_PCMVA"}, h.ST);
        habilitar({"NFSI_ST_VLRBASEICMS", "NFSI_ST_VLRICMS"}, h.BaseValorST);
        habilitar({"NFSI_VICMSDESON"}, h.Desoneracao);
        cbMotivoDesoneracao->setEnabled(h.Desoneracao);
    }
    // Runs after the CST rules on purpose of order: both set boxes such as NFSI_BASEICMS and
    // NFSI_ST_ALIQUOTA, and for a Simples Nacional issuer the CSOSN has the last word.
    if (FEdicao->SimplesNacional()) {
        const QString csosn = CampoTexto(itens, QStringLiteral("NFSI_SN_CSOSN")).trimmed();
        if (!csosn.isEmpty()) {
            const THabilitacaoCSOSN h = HabilitacaoCSOSN(csosn, FEdicao->MEI());
            habilitar({"NFSI_SN_ALIQCREDITO"}, h.Credito);
            habilitar({"NFSI_BASEICMS", "NFSI_VLRALIQUOTA", "NFSI_VLRBASEICMS", "NFSI_VLRICMS"},
                      h.ICMS);
            habilitar({"NFSI_ST_BASECALC", "NFSI_ST_ALIQUOTA", "NFSI_ST_PCMVA"}, h.ST);
        }
    }
    habilitar({"NFSI_IPI_BASE", "NFSI_IPI_ALIQUOTA", "NFSI_IPI_VLRBASE", "NFSI_IPI_VLRIMPOSTO"},
              HabilitacaoIPI(CampoTexto(itens, QStringLiteral("NFSI_IPI_SITUACAO")).trimmed()));
    habilitar(
        {"NFSI_PIS_BASE", "NFSI_PIS_ALIQUOTA", "NFSI_PIS_VLRBASE", "NFSI_PIS_VLRIMPOSTO"},
        HabilitacaoPISCOFINS(CampoTexto(itens, QStringLiteral("NFSI_PIS_SITUACAO")).trimmed()));
    habilitar(
        {"NFSI_COFINS_BASE", "NFSI_COFINS_ALIQUOTA", "NFSI_COFINS_VLRBASE",
         "NFSI_COFINS_VLRIMPOSTO"},
        HabilitacaoPISCOFINS(CampoTexto(itens, QStringLiteral("NFSI_COFINS_SITUACAO")).trimmed()));
    habilitar({"NFSI_QUANTIDADE"}, FEdicao->QuantidadeEditavel());
    cbUnidade->setEnabled(FEdicao->QuantidadeEditavel());
    // There is something to confirm only while the row is being inserted or edited.
    btConfirma->setEnabled(itens.State() != MemoryTable::RowState::Browse);
    FExibindo = false;
}

// Saves through FEdicao, which gets the note's recalculation as a callback. A refusal about the
// withheld LPG values is recognised by the opening words of its message, so rewording those
// messages where they are raised would stop the switch to their tab.
void TfrmNFSaidaItemCadastro::GravarItem() {
    try {
        FEdicao->Gravar(
            products::ModuloGTIN(),
            [](const QString& aviso) {
                framework::TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), aviso);
            },
            FRecalcularNota);
    } catch (const platform::db::DbError&) {
        // Caught first and passed on, so a database failure goes to the caller and is not shown as
        // a validation warning.
        throw;
    } catch (const platform::base::EErro& e) {
        // The withheld LPG values are refused on their own tab.
        if (FEdicao->PainelMonoGLP().Retidos &&
            (e.Mensagem().startsWith(QStringLiteral("Confira e confirme os valores retidos")) ||
             e.Mensagem().startsWith(QStringLiteral("Informe os valores de IBS e CBS retidos"))))
            pgImpostos->setCurrentWidget(tbsRTCGLP);
        // The form stays open with the item as typed, so the user can correct it and save again.
        AvisarValidacao(e.Mensagem());
        return;
    }
    // When adding, the form is kept for the next item: it is redrawn, no longer counts as typed
    // in, and the cursor goes to the product. Just the edit of an existing item goes on to close.
    if (FEdicao->CadNovo()) {
        Exibir();
        MarcarNaoDigitado();
        SeletorProduto->Combo->setFocus();
        return;
    }
    Fechar(true);
}

// The row is cancelled before the closing starts; false tells the close callback that no existing
// item was altered.
void TfrmNFSaidaItemCadastro::CancelarItem() {
    FEdicao->Cancelar();
    Fechar(false);
}

void TfrmNFSaidaItemCadastro::Fechar(bool AlterouExistente) {
    // The note sees every line's grade again.
    DesligarFiltroGrade();
    if (FAoFechar) {
        // The callback may destroy this form, so it is queued and runs after the current click
        // handler has returned. It is copied into the call so as not to depend on the member by
        // then, and Qt drops the call if the form is destroyed first.
        auto aoFechar = FAoFechar;
        QMetaObject::invokeMethod(
            this, [aoFechar, AlterouExistente] { aoFechar(AlterouExistente); },
            Qt::QueuedConnection);
    } else {
        close();
    }
}

// Products may have changed while another tab was in front. A failure here is reported as a
// message and goes no further, so the tab still opens.
void TfrmNFSaidaItemCadastro::AtualizarAoAtivarAba() {
    try {
        SeletorProduto->AtualizarLista();
    } catch (const std::exception& e) {
        ExibirMensagem(QString::fromUtf8("Não foi possível atualizar a lista de produtos. ") +
                       platform::db::ErrorText(e));
    }
}

}  // namespace invoicing
