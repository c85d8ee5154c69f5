/*
 * Lets the user type a quotation's prices in one tab: the participating suppliers in a grid and,
 * below it, the price per product for the supplier focused there. Abrir fills in-memory tables and
 * keeps a snapshot of them. Edits change only those tables until SalvarRascunho hands the snapshot
 * and the collected state to the store. The supplier tab is an editor hosted inside the typing
 * tab: Abrir fills it, Ler reads it back and ConfirmarFornecedor moves the result into the tables.
 * FCarregando marks changes made by code, so the signals they raise are not taken for the user's.
 */
#include "purchasing/quotations/ui/frm_cotacao_digitacao.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/errors.h"
#include "platform/ui/grade_dados.h"
#include "purchasing/quotations/store/propostas_firedac.h"
#include "purchasing/quotations/ui/grade_editavel_cotacao.h"
#include "registrations/suppliers/ui/frm_fornecedor_busca.h"
#include "registrations/suppliers/ui/frm_fornecedor_manutencao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace purchasing {

using framework::TMensagemControl;
using platform::base::Currency;
namespace msg = mensagens_digitacao;

namespace {

// Addresses the row by index instead of through the current record, so loops such as the ones in
// ColetarPropostas can run over a const table without MoveTo.
QVariant Valor(const platform::db::MemoryTable& t, int n, const char* campo) {
    return t.ValueAt(n, Campo(t, campo));
}

// Marks are stored as the letters S and N. The readers in this file compare with S, so a blank or
// any other value counts as not marked.
QString SN(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Column positions of gridPrecos. Their order must match the header labels given in the
// constructor, because cells are placed and read by these numbers.
enum ColunaPreco { pDescricao, pReferencia, pPedido, pPreferencial, pValor };

// Brazilian format with two decimals whatever the system language, so 12345.6 is shown as
// 12.345,60.
QString Dinheiro(Currency c) {
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(c.ToDouble(), 'f', 2);
}

// Blank text counts as zero, and text that cannot be read as a value gives zero as well, so the
// caller gets an amount in either case and has no error to handle.
Currency LerDinheiro(const QString& texto) {
    const QString t = texto.trimmed();
    const auto v = platform::base::LerValorDigitado(t.isEmpty() ? QStringLiteral("0") : t);
    return v ? *v : Currency();
}

}  // namespace

// ---- Supplier tab ----

TfrmCotacaoDigitacaoFornecedor::TfrmCotacaoDigitacaoFornecedor(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmCotacaoDigitacaoFornecedor"));
    setWindowTitle(QString::fromUtf8("Fornecedor da Cotação"));
    auto* grade = new QGridLayout(tbsDados);
    SeletorFornecedor = new registrations::TfraSeletorFornecedor(tbsDados);
    SeletorFornecedor->setObjectName(QStringLiteral("SeletorFornecedor"));
    PRAZO_ENTREGA = CampoTexto(tbsDados, "PRAZO_ENTREGA", 100);
    PRAZO_PAGAMENTO = CampoTexto(tbsDados, "PRAZO_PAGAMENTO", 100);
    OBSERVACAO = CampoObservacao(tbsDados, 300);
    PREFERENCIAL = new QCheckBox(msg::kPreferencial, tbsDados);
    PREFERENCIAL->setObjectName(QStringLiteral("PREFERENCIAL"));
    const char* rotulos[] = {"Fornecedor *", "Prazo de entrega", "Prazo de pagamento",
                             "Observações"};
    QWidget* editores[] = {SeletorFornecedor, PRAZO_ENTREGA, PRAZO_PAGAMENTO, OBSERVACAO};
    // Each pair takes two grid rows, the label in 2n and its editor in 2n + 1; for n = 2 these are
    // rows 4 and 5. The four pairs end at row 7, which is why the check box goes in row 8 and the
    // spare height in row 9.
    for (int n = 0; n < 4; ++n) {
        auto* r = new QLabel(QString::fromUtf8(rotulos[n]), tbsDados);
        // The selector is a composite widget, so its label is tied to the combo inside it; the
        // other editors are their own buddies.
        r->setBuddy(n == 0 ? static_cast<QWidget*>(SeletorFornecedor->Combo) : editores[n]);
        grade->addWidget(r, 2 * n, 0);
        grade->addWidget(editores[n], 2 * n + 1, 0);
    }
    grade->addWidget(PREFERENCIAL, 8, 0);
    grade->setRowStretch(9, 1);
    // The record behind the selector is prepared here because Abrir writes ID_FORNECEDOR into it
    // straight away.
    AbrirRegistroCodigo(DadosFornecedor, QStringLiteral("ID_FORNECEDOR"));
}

// Fills the editor for a new supplier (Codigo 0) or for one already in the quotation. Cadastro is
// kept as a plain pointer and Recarregar is called later from the selector, so both must stay
// valid while this tab lives, and a reload has to refill the same table object.
void TfrmCotacaoDigitacaoFornecedor::Abrir(const TFornecedorCotacao& Fornecedor,
                                           platform::db::MemoryTable* Cadastro,
                                           std::function<void()> Recarregar) {
    // Held until all fields are filled, so that a choice reported while the selector is being set
    // up is not handled as one made by the user.
    FCarregando = true;
    FCadastro = Cadastro;
    FRecarregar = std::move(Recarregar);
    // FornecedorEscolhido compares against this code, so choosing the same supplier again does not
    // overwrite terms already edited.
    FCodigoFornecedor = Fornecedor.Codigo;
    // No supplier is written as null and not as 0, so the bound field starts without a value.
    DadosFornecedor.SetValue(QStringLiteral("ID_FORNECEDOR"),
                             Fornecedor.Codigo > 0 ? QVariant(Fornecedor.Codigo) : QVariant());
    SeletorFornecedor->ConfigurarCatalogo(
        &DadosFornecedor, QStringLiteral("ID_FORNECEDOR"), FCadastro,
        [this](QObject*) {
            if (FRecarregar)
                FRecarregar();
        },
        [this](QObject*) {
            if (!FCarregando)
                FornecedorEscolhido();
        });
    // A supplier already in the quotation stays the one it is.
    const bool novo = Fornecedor.Codigo == 0;
    // The price rows are keyed by the supplier's code, so changing it here would leave them under
    // the old one. Both the selector and its search button are locked for that reason.
    SeletorFornecedor->SetSomenteLeitura(!novo);
    SeletorFornecedor->btBuscar->setEnabled(novo);
    PRAZO_ENTREGA->setText(Fornecedor.PrazoEntrega);
    PRAZO_PAGAMENTO->setText(Fornecedor.PrazoPagamento);
    OBSERVACAO->setPlainText(Fornecedor.Observacao);
    PREFERENCIAL->setChecked(Fornecedor.Preferencial);
    DefinirTitulo(QString::fromUtf8("Fornecedor da cotação"), false);
    FCarregando = false;
}

// Replaces both terms with those of the chosen supplier's register, including anything typed for
// an earlier choice. Nothing changes when no code is chosen, when the code is the one already held
// or when the list has no such row; in that last case the held code stays too, so a later notice
// for the same supplier is tried again.
void TfrmCotacaoDigitacaoFornecedor::FornecedorEscolhido() {
    const int codigo = SeletorFornecedor->CodigoAtual();
    if (codigo <= 0 || codigo == FCodigoFornecedor || !FCadastro)
        return;
    const int linha = FCadastro->Find({QStringLiteral("FOR_IDFORNECEDOR")}, {codigo});
    if (linha < 0)
        return;
    FCodigoFornecedor = codigo;
    PRAZO_ENTREGA->setText(Valor(*FCadastro, linha, "FOR_PRAZOENTREGA").toString());
    PRAZO_PAGAMENTO->setText(Valor(*FCadastro, linha, "FOR_PRAZOPAGAMENTO").toString());
}

// Returns a copy of the fields as they stand, without checking them; ConfirmarFornecedor rejects a
// code that is not positive.
TFornecedorCotacao TfrmCotacaoDigitacaoFornecedor::Ler() const {
    TFornecedorCotacao f;
    f.Codigo = SeletorFornecedor->CodigoAtual();
    f.Preferencial = PREFERENCIAL->isChecked();
    f.PrazoEntrega = PRAZO_ENTREGA->text();
    f.PrazoPagamento = PRAZO_PAGAMENTO->text();
    f.Observacao = OBSERVACAO->toPlainText();
    return f;
}

// The host tab calls this while the editor is open and turns an exception from it into a message.
void TfrmCotacaoDigitacaoFornecedor::AtualizarAoAtivarAba() {
    SeletorFornecedor->AtualizarLista();
}

// ---- Typing tab ----

TfrmCotacaoDigitacao::TfrmCotacaoDigitacao(QWidget* parent, const QString& Definicao)
    : TfrmAbaComEditor(parent, QStringLiteral("frmCotacaoDigitacao"),
                       QString::fromUtf8("Digitação da cotação")),
      FDefinicao(Definicao) {
    auto* corpo = MontarPartes(pnEditorFornecedor, QStringLiteral("pnEditorFornecedor"));
    gbFornecedores = new QGroupBox(QStringLiteral(" Fornecedores participantes"), FDados);
    auto* lf = new QVBoxLayout(gbFornecedores);
    auto* botoes = new QHBoxLayout;
    btnFornecedorNovo =
        BotaoLinha(gbFornecedores, botoes, "btnFornecedorNovo", "Incluir fornecedor");
    btnFornecedorAlterar =
        BotaoLinha(gbFornecedores, botoes, "btnFornecedorAlterar", "Editar fornecedor");
    btnFornecedorExcluir =
        BotaoLinha(gbFornecedores, botoes, "btnFornecedorExcluir", "Remover fornecedor");
    botoes->addStretch(1);
    lf->addLayout(botoes);
    // The supplier's name is looked up in the register (NOME, filled on loading).
    platform::db::MemoryField nome;
    // The field is added and the table opened before the grid is built on it, so the grid can name
    // NOME in its columns. PreencherNomesFornecedores writes to it after a load, so loading must
    // leave the field in place.
    nome.name = QStringLiteral("NOME");
    Fornecedores.AddField(nome);
    Fornecedores.Open();
    gridFornecedores = new platform::ui::TGradeDados(Fornecedores, gbFornecedores);
    gridFornecedores->setObjectName(QStringLiteral("gridFornecedores"));
    gridFornecedores->DefinirColunas(
        {{QStringLiteral("PREFERENCIAL"), QStringLiteral("Preferen."), 70},
         {QStringLiteral("NOME"), QStringLiteral("Fornecedor"), 320},
         {QStringLiteral("PRAZO_ENTREGA"), QStringLiteral("Prazo de entrega"), 160},
         {QStringLiteral("PRAZO_PAGAMENTO"), QStringLiteral("Prazo de pagamento"), 160}});
    // Column 1 is the supplier's name: it takes the spare width and is also the initial sort
    // column on the next line.
    gridFornecedores->Visao()->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    gridFornecedores->Ordenar(1);
    gridFornecedores->setMinimumHeight(90);
    lf->addWidget(gridFornecedores);
    corpo->addWidget(gbFornecedores);
    gbPrecos = new QGroupBox(QStringLiteral("Valores cotados para o Fornecedor: "), FDados);
    auto* lp = new QVBoxLayout(gbPrecos);
    gridPrecos = new QTableWidget(0, 5, gbPrecos);
    gridPrecos->setObjectName(QStringLiteral("gridPrecos"));
    gridPrecos->setHorizontalHeaderLabels(
        {QString::fromUtf8("Descrição do produto"), QString::fromUtf8("Referência"),
         QStringLiteral("Pedido"), QStringLiteral("Prefer."), QStringLiteral("Valor cotado")});
    gridPrecos->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gridPrecos->setMinimumHeight(120);
    // Once the user sorts, a line number in the grid is no longer tied to the order of Precos.
    // DefinirRegistroDaLinha and RegistroDaLinha keep the link between the two.
    OrdenarPeloCabecalho(gridPrecos);
    lp->addWidget(gridPrecos);
    corpo->addWidget(gbPrecos, 1);

    AoClicar(btnFornecedorNovo, &TfrmCotacaoDigitacao::btnFornecedorNovoClick);
    AoClicar(btnFornecedorAlterar, &TfrmCotacaoDigitacao::btnFornecedorAlterarClick);
    AoClicar(btnFornecedorExcluir, &TfrmCotacaoDigitacao::btnFornecedorExcluirClick);
    // Reloading the grid can move the focus as well. The flag limits this to moves by the user,
    // and ExibirFornecedores calls FornecedorAtual itself once it has finished.
    connect(gridFornecedores, &platform::ui::TGradeDados::registroFocado, this, [this] {
        if (!FCarregando)
            FornecedorAtual();
    });
    // Does the same as the edit button; the handler ignores it while an editor is open or no
    // supplier is selected.
    connect(gridFornecedores, &platform::ui::TGradeDados::duploClique, this,
            [this] { Executar([this] { btnFornecedorAlterarClick(); }); });
    // The signal comes for a typed price as well as for a toggled check box, so both cells are
    // read and stored together, whichever of them changed.
    connect(gridPrecos, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (FCarregando)
            return;
        const int l = item->row();
        DefinirPreco(l, LerDinheiro(gridPrecos->item(l, pValor)->text()),
                     gridPrecos->item(l, pPreferencial)->checkState() == Qt::Checked);
    });
    ConfigurarAcoes([this] { SalvarRascunho(); }, [this] { close(); });
}

// Only SalvarRascunho consults these rights. Without the edit right prices can still be typed, and
// the refusal comes at the save.
void TfrmCotacaoDigitacao::DefinirPermissoes(framework::TPermissoesCadastroSimples Permissoes) {
    FPermissoes = Permissoes;
}

// Loads the quotation and adds the display values the tables need. The steps depend on each other:
// names come from the register list, order texts from Produtos, and the snapshot must be taken
// before the user can change anything.
void TfrmCotacaoDigitacao::Abrir(int Codigo) {
    FCarregando = true;
    FCodigo = Codigo;
    CarregarPropostas(Codigo, Fornecedores, Precos, CadastroFornecedores, Produtos, FDefinicao);
    FVersaoFornecedores = registrations::VersaoListaFornecedores();
    PreencherNomesFornecedores();
    for (int n = 0; n < Precos.RecordCount(); ++n) {
        // The order text is built from the product's quantity asked, unit and package size. A
        // price whose product is not in Produtos keeps the text it was loaded with.
        const int p =
            Produtos.Find({QStringLiteral("ID_PRODUTO")}, {Valor(Precos, n, "ID_PRODUTO")});
        if (p < 0)
            continue;
        Precos.MoveTo(n);
        Precos.Edit();
        Precos.SetValue(QStringLiteral("CALC_EMBALAGEM"),
                        TextoPedidoCotacao(NumeroCotacao(Valor(Produtos, p, "QT_PEDIDA")),
                                           Valor(Produtos, p, "ID_UNIDADE").toString(),
                                           NumeroCotacao(Valor(Produtos, p, "QT_EMBALAGEM"))));
        Precos.Post();
    }
    // Collected by the same method the save uses, so a difference between the two states comes
    // from edits and not from two ways of reading the tables.
    FOriginal = ColetarPropostas();
    DefinirTitulo(QString::fromUtf8("Digitação da cotação %1").arg(Codigo), false);
    FCarregando = false;
    ExibirFornecedores(0);
}

// Falls back to the code as text when the register list lacks the supplier, so supplier 57 appears
// as 57 and not as a blank line.
QString TfrmCotacaoDigitacao::NomeFornecedor(int Codigo) const {
    const int n = CadastroFornecedores.Find({QStringLiteral("FOR_IDFORNECEDOR")}, {Codigo});
    return n < 0 ? QString::number(Codigo)
                 : Valor(CadastroFornecedores, n, "FOR_RAZAOSOCIAL").toString();
}

// Follows the current record of Fornecedores, not a grid line. It returns 0 when the table is
// closed or has no current record, and callers take any code that is not positive as no supplier.
int TfrmCotacaoDigitacao::FornecedorSelecionado() const {
    if (!Fornecedores.Active() || Fornecedores.RecNo() < 0)
        return 0;
    return Fornecedores.Value(QStringLiteral("ID_FORNECEDOR")).toInt();
}

// Moves the current record along and leaves it on the last supplier. Callers must select one again
// afterwards, which they do through ExibirFornecedores.
void TfrmCotacaoDigitacao::PreencherNomesFornecedores() {
    for (int n = 0; n < Fornecedores.RecordCount(); ++n) {
        Fornecedores.MoveTo(n);
        Fornecedores.SetValue(QStringLiteral("NOME"),
                              NomeFornecedor(Fornecedores.Value("ID_FORNECEDOR").toInt()));
    }
}

// Redraws the suppliers, selects one and then brings the prices in line. Passing 0, or a code that
// is not in the table, selects the first supplier shown.
void TfrmCotacaoDigitacao::ExibirFornecedores(int Fornecedor) {
    FCarregando = true;
    // The supplier asked for, else the first one the grid shows (by name unless the user
    // sorted otherwise).
    const int n =
        Fornecedor > 0 ? Fornecedores.Find({QStringLiteral("ID_FORNECEDOR")}, {Fornecedor}) : -1;
    // The model is reloaded before it is asked for a position, because PosicaoRegistro(0) turns
    // the first shown line into a table record and an outdated order would give the wrong one.
    gridFornecedores->Modelo()->Recarregar();
    const int posicao = n >= 0 ? n : gridFornecedores->Modelo()->PosicaoRegistro(0);
    if (posicao >= 0)
        Fornecedores.MoveTo(posicao);
    gridFornecedores->Recarregar();
    // The flag is a plain bool, not a counter, and ExibirPrecos sets and clears it on its own. It
    // is therefore released here, before FornecedorAtual leads there.
    FCarregando = false;
    FornecedorAtual();
}

// Brings the buttons, the title and the price grid in line with the current record. Without a
// supplier both buttons are disabled, the title ends without a name and the price grid is emptied.
void TfrmCotacaoDigitacao::FornecedorAtual() {
    const bool atual = FornecedorSelecionado() > 0;
    btnFornecedorAlterar->setEnabled(atual);
    btnFornecedorExcluir->setEnabled(atual);
    gbPrecos->setTitle(QStringLiteral("Valores cotados para o Fornecedor: ") +
                       (atual ? NomeFornecedor(FornecedorSelecionado()) : QString()));
    ExibirPrecos();
}

// Rebuilds the grid from the rows of Precos that belong to the selected supplier. If Precos holds
// rows for suppliers 7, 9 and 7, selecting 7 gives two lines, tied to records 0 and 2.
void TfrmCotacaoDigitacao::ExibirPrecos() {
    FCarregando = true;
    gridPrecos->setRowCount(0);
    const int fornecedor = FornecedorSelecionado();
    for (int n = 0; fornecedor > 0 && n < Precos.RecordCount(); ++n) {
        if (Valor(Precos, n, "ID_FORNECEDOR").toInt() != fornecedor)
            continue;
        const int linha = gridPrecos->rowCount();
        gridPrecos->insertRow(linha);
        // The flags leave out editing, so these cells can be selected but not typed in.
        const auto fixo = [](const QString& t) {
            auto* c = new TCelulaCotacao(t);
            c->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            return c;
        };
        gridPrecos->setItem(linha, pDescricao, fixo(Valor(Precos, n, "PROD_DESCRICAO").toString()));
        // Ties the line to record n of Precos; DefinirPreco depends on this to find the right
        // record after sorting.
        DefinirRegistroDaLinha(gridPrecos, linha, n);
        gridPrecos->setItem(linha, pReferencia,
                            fixo(Valor(Precos, n, "PROD_REFERENCIA").toString()));
        // The order text sorts by the quantity asked.
        const int produto =
            Produtos.Find({QStringLiteral("ID_PRODUTO")}, {Valor(Precos, n, "ID_PRODUTO")});
        auto* pedido = fixo(Valor(Precos, n, "CALC_EMBALAGEM").toString());
        if (produto >= 0)
            pedido->DefinirChave(NumeroCotacao(Valor(Produtos, produto, "QT_PEDIDA")));
        gridPrecos->setItem(linha, pPedido, pedido);
        auto* pref = new TCelulaCotacao(QString());
        pref->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool preferencial = Valor(Precos, n, "PREFERENCIAL").toString() == QLatin1String("S");
        pref->setCheckState(preferencial ? Qt::Checked : Qt::Unchecked);
        // A check box has no text to compare, so the key 1 or 0 gives the column something to sort
        // by.
        pref->DefinirChave(preferencial ? 1.0 : 0.0);
        gridPrecos->setItem(linha, pPreferencial, pref);
        const Currency cotado = Valor(Precos, n, "VL_COTADO").value<Currency>();
        // The numeric key makes 9,00 sort before 10,00, where comparing the texts would put 10,00
        // first.
        auto* valor = new TCelulaCotacao(Dinheiro(cotado), cotado.ToDouble());
        valor->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gridPrecos->setItem(linha, pValor, valor);
    }
    // The order the user chose by clicking a header stays for the next supplier.
    const QHeaderView* cabecalho = gridPrecos->horizontalHeader();
    // Sorting waits until every line is complete; done earlier, it could move the line that linha
    // still points to.
    if (cabecalho->isSortIndicatorShown())
        gridPrecos->sortItems(cabecalho->sortIndicatorSection(), cabecalho->sortIndicatorOrder());
    if (gridPrecos->rowCount() > 0)
        gridPrecos->setCurrentCell(0, pValor);
    FCarregando = false;
}

// Stores the price and the mark of a shown line, then rewrites both cells from the stored values,
// so 12.5 appears as 12,50 and a negative amount becomes 0,00. A line that is not tied to an
// existing record is ignored.
void TfrmCotacaoDigitacao::DefinirPreco(int Linha, Currency ValorCotado, bool Preferencial) {
    const int registro = RegistroDaLinha(gridPrecos, Linha);
    if (registro < 0 || registro >= Precos.RecordCount())
        return;
    if (ValorCotado < Currency())
        ValorCotado = Currency();
    Precos.MoveTo(registro);
    Precos.Edit();
    Precos.SetValue(QStringLiteral("VL_COTADO"), QVariant::fromValue(ValorCotado));
    Precos.SetValue(QStringLiteral("PREFERENCIAL"), SN(Preferencial));
    Precos.Post();
    // Rewriting the cells raises itemChanged again; without the flag its handler would call this
    // method once more from inside itself.
    FCarregando = true;
    // The cast relies on ExibirPrecos creating the cells of both columns as TCelulaCotacao; a
    // plain table item here would break it.
    auto* valor = static_cast<TCelulaCotacao*>(gridPrecos->item(Linha, pValor));
    valor->setText(Dinheiro(ValorCotado));
    valor->DefinirChave(ValorCotado.ToDouble());
    auto* pref = static_cast<TCelulaCotacao*>(gridPrecos->item(Linha, pPreferencial));
    pref->setCheckState(Preferencial ? Qt::Checked : Qt::Unchecked);
    pref->DefinirChave(Preferencial ? 1.0 : 0.0);
    FCarregando = false;
}

// Serves both the snapshot in Abrir and the state to be saved. NOME and CALC_EMBALAGEM are left
// out because they are derived for display only.
TPropostasCotacao TfrmCotacaoDigitacao::ColetarPropostas() const {
    TPropostasCotacao p;
    p.Codigo = FCodigo;
    for (int n = 0; n < Fornecedores.RecordCount(); ++n) {
        TFornecedorCotacao f;
        f.Codigo = Valor(Fornecedores, n, "ID_FORNECEDOR").toInt();
        f.Preferencial = Valor(Fornecedores, n, "PREFERENCIAL").toString() == QLatin1String("S");
        f.PrazoEntrega = Valor(Fornecedores, n, "PRAZO_ENTREGA").toString();
        f.PrazoPagamento = Valor(Fornecedores, n, "PRAZO_PAGAMENTO").toString();
        f.Observacao = Valor(Fornecedores, n, "OBSERVACAO").toString();
        p.Fornecedores.append(f);
    }
    for (int n = 0; n < Precos.RecordCount(); ++n)
        p.Precos.append({Valor(Precos, n, "ID_FORNECEDOR").toInt(),
                         Valor(Precos, n, "ID_PRODUTO").toInt(),
                         Valor(Precos, n, "VL_COTADO").value<Currency>(),
                         Valor(Precos, n, "PREFERENCIAL").toString() == QLatin1String("S")});
    return p;
}

void TfrmCotacaoDigitacao::RecarregarCadastro() {
    // The version is read before the load. If the register changes while the list is being read,
    // the number kept is the older one and the next activation of the tab reloads again.
    const std::uint64_t versao = registrations::VersaoListaFornecedores();
    CarregarCadastroFornecedoresCotacao(CadastroFornecedores, FDefinicao);
    FVersaoFornecedores = versao;
}

// Hosts the supplier editor in this tab and shares the register list with it. Callers set
// FIncluindo first, because ConfirmarFornecedor relies on it to choose between adding and
// updating.
void TfrmCotacaoDigitacao::AbrirEditorFornecedor(const TFornecedorCotacao& Fornecedor) {
    auto* editor = NovoEditor<TfrmCotacaoDigitacaoFornecedor>();
    editor->Abrir(Fornecedor, &CadastroFornecedores, [this] { RecarregarCadastro(); });
    MostrarEditor(
        editor, [this] { ConfirmarFornecedor(); }, [this] { FecharEditorFornecedor(); });
}

void TfrmCotacaoDigitacao::btnFornecedorNovoClick() {
    // A second click while an editor is open is ignored, so FIncluindo keeps describing the editor
    // on screen.
    if (FEditor)
        return;
    FIncluindo = true;
    AbrirEditorFornecedor({});
}

void TfrmCotacaoDigitacao::btnFornecedorAlterarClick() {
    const int codigo = FornecedorSelecionado();
    if (FEditor || codigo <= 0)
        return;
    const int n = Fornecedores.Find({QStringLiteral("ID_FORNECEDOR")}, {codigo});
    if (n < 0)
        return;
    FIncluindo = false;
    // The editor works on this copy, so the table stays as it is until the user confirms.
    TFornecedorCotacao f;
    f.Codigo = codigo;
    f.Preferencial = Valor(Fornecedores, n, "PREFERENCIAL").toString() == QLatin1String("S");
    f.PrazoEntrega = Valor(Fornecedores, n, "PRAZO_ENTREGA").toString();
    f.PrazoPagamento = Valor(Fornecedores, n, "PRAZO_PAGAMENTO").toString();
    f.Observacao = Valor(Fornecedores, n, "OBSERVACAO").toString();
    AbrirEditorFornecedor(f);
}

// Moves the editor's content into the tables, still in memory. Rejected input leaves the editor
// open with a message. Adding a supplier also creates its price rows, while editing touches only
// the mark, the terms and the remark and leaves the prices alone.
void TfrmCotacaoDigitacao::ConfirmarFornecedor() {
    if (!FEditor)
        return;
    const TFornecedorCotacao f = EditorFornecedor()->Ler();
    if (f.Codigo <= 0) {
        FEditor->AvisarValidacao(msg::kInformeFornecedor);
        return;
    }
    // A supplier may appear only once, since its price rows and the selection are found by this
    // code alone.
    const int existente = Fornecedores.Find({QStringLiteral("ID_FORNECEDOR")}, {f.Codigo});
    if (FIncluindo && existente >= 0) {
        FEditor->AvisarValidacao(msg::kJaNaCotacao);
        return;
    }
    if (FIncluindo) {
        Fornecedores.Append({});
        Fornecedores.SetValue(QStringLiteral("ID_FORNECEDOR"), f.Codigo);
        Fornecedores.SetValue(QStringLiteral("PREFERENCIAL"), SN(f.Preferencial));
        Fornecedores.SetValue(QStringLiteral("PRAZO_ENTREGA"), f.PrazoEntrega);
        Fornecedores.SetValue(QStringLiteral("PRAZO_PAGAMENTO"), f.PrazoPagamento);
        Fornecedores.SetValue(QStringLiteral("OBSERVACAO"), f.Observacao);
        Fornecedores.SetValue(QStringLiteral("NOME"), NomeFornecedor(f.Codigo));
        // Every product gets a row at price zero and unmarked, so three products give three rows
        // ready for typing. The values go in by position and must follow the field order of
        // Precos.
        for (int n = 0; n < Produtos.RecordCount(); ++n)
            Precos.Append({f.Codigo, Valor(Produtos, n, "ID_PRODUTO"),
                           Valor(Produtos, n, "PROD_DESCRICAO"),
                           Valor(Produtos, n, "PROD_REFERENCIA"), QStringLiteral("N"),
                           QVariant::fromValue(Currency()),
                           TextoPedidoCotacao(NumeroCotacao(Valor(Produtos, n, "QT_PEDIDA")),
                                              Valor(Produtos, n, "ID_UNIDADE").toString(),
                                              NumeroCotacao(Valor(Produtos, n, "QT_EMBALAGEM")))});
    } else if (existente >= 0) {
        Fornecedores.MoveTo(existente);
        Fornecedores.Edit();
        Fornecedores.SetValue(QStringLiteral("PREFERENCIAL"), SN(f.Preferencial));
        Fornecedores.SetValue(QStringLiteral("PRAZO_ENTREGA"), f.PrazoEntrega);
        Fornecedores.SetValue(QStringLiteral("PRAZO_PAGAMENTO"), f.PrazoPagamento);
        Fornecedores.SetValue(QStringLiteral("OBSERVACAO"), f.Observacao);
        Fornecedores.Post();
    }
    // f is a copy, so its code can still be used to select the supplier after the editor is
    // closed.
    FecharEditorFornecedor();
    ExibirFornecedores(f.Codigo);
}

void TfrmCotacaoDigitacao::FecharEditorFornecedor() {
    FecharEditor();
}

// Removes the selected supplier together with its prices, in memory only; the store changes at the
// next save. The second button is the default answer, so pressing Enter by habit does not confirm.
void TfrmCotacaoDigitacao::btnFornecedorExcluirClick() {
    const int codigo = FornecedorSelecionado();
    if (codigo <= 0)
        return;
    if (TMensagemControl::ShowConfirmacao(msg::kRemover, framework::MB_DEFBUTTON2) !=
        framework::mrYes)
        return;
    // Runs backwards because a deletion moves the later rows up. With matching rows at 1 and 2, a
    // forward loop would delete row 1 and then step past the one that took its place.
    for (int n = Precos.RecordCount() - 1; n >= 0; --n)
        if (Valor(Precos, n, "ID_FORNECEDOR").toInt() == codigo) {
            Precos.MoveTo(n);
            Precos.Delete();
        }
    const int f = Fornecedores.Find({QStringLiteral("ID_FORNECEDOR")}, {codigo});
    if (f >= 0) {
        Fornecedores.MoveTo(f);
        Fornecedores.Delete();
    }
    ExibirFornecedores(0);
}

// Returns true only if the write went through; the list window then closes this tab and rereads
// its list. On false the tab stays open with what was typed.
bool TfrmCotacaoDigitacao::SalvarRascunho() {
    if (!SalvarHabilitado())
        return false;
    // The typed prices are stored under the edit right of the quotation window.
    if (!FPermissoes.Contem(framework::TAcaoCadastroSimples::csEditar)) {
        AvisarValidacao(msg::kSemDireito);
        return false;
    }
    return Gravar<EGravacaoPropostasIndeterminada>([this] {
        GravarPropostas(*CriarRepositorioPropostas(FDefinicao), FOriginal, ColetarPropostas());
    });
}

// An open editor does the refreshing itself. Otherwise the register list is read again only if its
// version differs from the one kept, and an exception from either path is shown as a message.
void TfrmCotacaoDigitacao::AtualizarAoAtivarAba() {
    try {
        if (FEditor)
            FEditor->AtualizarAoAtivarAba();
        else if (registrations::VersaoListaFornecedores() != FVersaoFornecedores) {
            RecarregarCadastro();
            // Read before the names are filled in, since that moves the current record to the last
            // supplier; ExibirFornecedores then returns to the one the user was on.
            const int atual = FornecedorSelecionado();
            PreencherNomesFornecedores();
            ExibirFornecedores(atual);
        }
    } catch (const std::exception& e) {
        ExibirMensagem(msg::kAtualizarFornecedores + platform::db::ErrorText(e));
    }
}

// At a height of 800 the group gets 224. Below 500 the share would fall under 140, so the minimum
// applies.
void TfrmCotacaoDigitacao::resizeEvent(QResizeEvent* Evento) {
    framework::TfrmBasicaCadastroAba::resizeEvent(Evento);
    // The suppliers take 28 % of the tab's height.
    gbFornecedores->setFixedHeight(std::max(140, int(height() * 28 / 100)));
}

}  // namespace purchasing
