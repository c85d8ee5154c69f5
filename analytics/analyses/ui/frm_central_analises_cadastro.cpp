/*
 * Builds the editor of an analysis view and moves a view between its definition and the widgets.
 * Abrir fills the form from a view, Ler builds a view back from it, and choosing another dataset
 * reloads the pages with that dataset's default definition. Filters, formulas and panel blocks
 * live in memory tables shown by grids, while the combos and the measure list are paired by index
 * with code lists such as FGrupos, FMedidas and FOrdem. Each combo and its code list must
 * therefore be filled together and in the same order. FCarregando is set during a load so that the
 * widgets' own signals do not start another one.
 */
#include "analytics/analyses/ui/frm_central_analises_cadastro.h"

#include <QCollator>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>
#include <algorithm>

#include "analytics/analyses/core/catalogo_analise.h"
#include "platform/ui/editor_data.h"

namespace analytics {
namespace {

using platform::db::FieldType;
using platform::db::MakeField;

QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Names in Portuguese order.
bool AntesEmPortugues(const QString& a, const QString& b) {
    // Built once and reused for each comparison. Comparing by character code would put names
    // starting with É after those starting with Z.
    static const QCollator c(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return c.compare(a, b) < 0;
}

QTableView* Grade(QWidget* pai, const char* nome) {
    auto* g = new QTableView(pai);
    g->setObjectName(QString::fromLatin1(nome));
    // Rows are changed through the fields above the grid, not in its cells, and one whole row at a
    // time is selected.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

QString SimNao(int, int, const QVariant& v) {
    // Decides by the value's type rather than by column, so the same function serves the three
    // grids.
    if (v.typeId() == QMetaType::Bool) {
        return v.toBool() ? QStringLiteral("Sim") : U("Não");
    }
    return v.toString();
}

}  // namespace

TfrmCentralAnalisesCadastro::TfrmCentralAnalisesCadastro(QWidget* parent)
    : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesCadastro"));
    setWindowTitle(U("Visão de análise"));
    // The tables come first because the pages built below attach grid models to them.
    DefinirTabelas();
    auto* corpo = new QVBoxLayout(tbsDados);
    auto* topo = new QGridLayout();
    const auto texto = [this](const char* nome, int maximo) {
        auto* e = new QLineEdit(tbsDados);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaxLength(maximo);
        return e;
    };
    edNome = texto("edNome", 90);
    edPasta = texto("edPasta", 60);
    edDescricao = texto("edDescricao", 1000);
    btPrevia = new QPushButton(U("Executar prévia"), tbsDados);
    btPrevia->setObjectName(QStringLiteral("btPrevia"));
    // Keeps Enter in a text field from starting the preview when the form sits in a dialog.
    btPrevia->setAutoDefault(false);
    const auto rotulo = [this](const char* t, QWidget* campo) {
        auto* l = new QLabel(U(t), tbsDados);
        l->setBuddy(campo);
        return l;
    };
    topo->addWidget(rotulo("Nome da visão *", edNome), 0, 0);
    topo->addWidget(edNome, 1, 0);
    topo->addWidget(rotulo("Pasta", edPasta), 0, 1);
    topo->addWidget(edPasta, 1, 1);
    topo->addWidget(rotulo("Descrição", edDescricao), 2, 0);
    topo->addWidget(edDescricao, 3, 0);
    topo->addWidget(btPrevia, 3, 1);
    topo->setColumnStretch(0, 2);
    topo->setColumnStretch(1, 1);
    corpo->addLayout(topo);
    pgEditor = new QTabWidget(tbsDados);
    pgEditor->setObjectName(QStringLiteral("pgEditor"));
    // The pages are kept as members because CarregarDefinicao finds their tabs by widget when it
    // shows or hides them.
    const auto pagina = [this](const char* nome, const char* titulo) {
        auto* w = new QWidget(pgEditor);
        w->setObjectName(QString::fromLatin1(nome));
        pgEditor->addTab(w, U(titulo));
        return w;
    };
    tabCampos = pagina("tabCampos", "Definição");
    tabFiltros = pagina("tabFiltros", "Filtros e parâmetros");
    tabFormulas = pagina("tabFormulas", "Medidas calculadas");
    tabPainel = pagina("tabPainel", "Visões do painel");
    MontarDefinicao(tabCampos);
    MontarFiltros(tabFiltros);
    MontarFormulas(tabFormulas);
    MontarPainel(tabPainel);
    corpo->addWidget(pgEditor, 1);
    // The design's 900 x 650 client area: the pages keep their room and the tab scrolls
    // inside a smaller list.
    pgEditor->setMinimumSize(860, 470);
    AtualizarBotoes();
}

// The order of the fields is a contract: CarregarListas appends values in this order, and Ler and
// CarregarMedidas read them by position. In Filtros, for example, 0 is CAMPO, 2 OPERADOR, 4 VALOR
// and 5 PERGUNTAR. Inserting a field in the middle shifts those numbers.
void TfrmCentralAnalisesCadastro::DefinirTabelas() {
    Filtros.AddField(MakeField(QStringLiteral("CAMPO"), FieldType::VarChar, 30));
    Filtros.AddField(MakeField(QStringLiteral("NOME"), FieldType::VarChar, 90));
    // The number is what Ler turns back into the operator; OPERADOR_NOME exists for the grid to
    // show.
    Filtros.AddField(MakeField(QStringLiteral("OPERADOR"), FieldType::Integer));
    Filtros.AddField(MakeField(QStringLiteral("OPERADOR_NOME"), FieldType::VarChar, 30));
    Filtros.AddField(MakeField(QStringLiteral("VALOR"), FieldType::VarChar, 255));
    Filtros.AddField(MakeField(QStringLiteral("PERGUNTAR"), FieldType::Boolean));
    Formulas.AddField(MakeField(QStringLiteral("CODIGO"), FieldType::VarChar, 30));
    Formulas.AddField(MakeField(QStringLiteral("NOME"), FieldType::VarChar, 90));
    Formulas.AddField(MakeField(QStringLiteral("EXPRESSAO"), FieldType::VarChar, 2048));
    Formulas.AddField(MakeField(QStringLiteral("PERCENTUAL"), FieldType::Boolean));
    Blocos.AddField(MakeField(QStringLiteral("ORDEM"), FieldType::Integer));
    Blocos.AddField(MakeField(QStringLiteral("VISAO"), FieldType::BigInt));
    Blocos.AddField(MakeField(QStringLiteral("NOME"), FieldType::VarChar, 90));
    Blocos.AddField(MakeField(QStringLiteral("SEGUE_PERIODO"), FieldType::Boolean));
    // Opened empty here so that the models have their columns before a view is loaded.
    for (auto* t : {&Filtros, &Formulas, &Blocos}) {
        t->Open();
    }
}

void TfrmCentralAnalisesCadastro::MontarDefinicao(QWidget* Pagina) {
    auto* g = new QGridLayout(Pagina);
    const auto combo = [Pagina](const char* nome) {
        auto* c = new QComboBox(Pagina);
        c->setObjectName(QString::fromLatin1(nome));
        return c;
    };
    // Puts the label on the given row and its field on the next, which is why the calls use even
    // rows. The optional pointer hands back the label when its text must change later, as the
    // period's does.
    const auto campo = [Pagina, g](const char* titulo, QWidget* w, int linha, int coluna,
                                   QLabel** rotulo = nullptr) {
        auto* l = new QLabel(U(titulo), Pagina);
        l->setBuddy(w);
        g->addWidget(l, linha, coluna);
        g->addWidget(w, linha + 1, coluna);
        if (rotulo != nullptr) {
            *rotulo = l;
        }
    };
    cbConjunto = combo("cbConjunto");
    cbFormato = combo("cbFormato");
    // The index of an entry is cast to and from TApresentacaoAnalise, so the captions must follow
    // the order of the enum.
    cbFormato->addItems(LegendasApresentacaoAnalise());
    campo("Conjunto de dados *", cbConjunto, 0, 0);
    campo("Apresentação", cbFormato, 0, 1);
    // The six grouping combos receive the same entries; ListasGrupos fixes which of them are lines
    // and which are columns.
    cbLinha1 = combo("cbLinha1");
    cbLinha2 = combo("cbLinha2");
    cbLinha3 = combo("cbLinha3");
    cbColuna = combo("cbColuna");
    cbColuna2 = combo("cbColuna2");
    cbColuna3 = combo("cbColuna3");
    campo("Linhas · primeiro", cbLinha1, 2, 0);
    campo("Linhas · segundo", cbLinha2, 2, 1);
    campo("Linhas · terceiro", cbLinha3, 2, 2);
    campo("Colunas · primeiro", cbColuna, 4, 0);
    campo("Colunas · segundo", cbColuna2, 4, 1);
    campo("Colunas · terceiro", cbColuna3, 4, 2);
    lsMedidas = new QListWidget(Pagina);
    lsMedidas->setObjectName(QStringLiteral("lsMedidas"));
    lsMedidas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* lbMedidas = new QLabel(U("Medidas * · Ctrl para selecionar várias"), Pagina);
    lbMedidas->setBuddy(lsMedidas);
    g->addWidget(lbMedidas, 0, 2);
    g->addWidget(lsMedidas, 1, 2, 1, 1);
    cbPeriodo = combo("cbPeriodo");
    // As with the presentation, the index is the enum value of the period mode.
    cbPeriodo->addItems(LegendasModoPeriodoAnalise());
    campo("Período ao abrir", cbPeriodo, 6, 0, &lbPeriodo);
    const auto data = [Pagina](const char* nome) {
        auto* e = new platform::ui::TEditorData(Pagina);
        e->setObjectName(QString::fromLatin1(nome));
        // Qt reads MM as the month and mm as minutes.
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        e->setCalendarPopup(true);
        return e;
    };
    edInicio = data("edInicio");
    edFim = data("edFim");
    campo("Data inicial", edInicio, 6, 1);
    campo("Data final", edFim, 6, 2);
    cbOrdem = combo("cbOrdem");
    edLimite = new QSpinBox(Pagina);
    edLimite->setObjectName(QStringLiteral("edLimite"));
    // Zero cannot be shown here, so CarregarDefinicao turns a limit of zero or less into 100.
    edLimite->setRange(1, 5000);
    edLimite->setValue(100);
    campo("Ordenar por", cbOrdem, 8, 0);
    campo("Máximo de grupos", edLimite, 8, 1);
    ckDecrescente = new QCheckBox(QStringLiteral("Ordem decrescente"), Pagina);
    ckDecrescente->setObjectName(QStringLiteral("ckDecrescente"));
    ckDecrescente->setChecked(true);
    // Row 9 lines the box up with the fields of the last pair, not with their labels.
    g->addWidget(ckDecrescente, 9, 2);
    lbReferencia = new QLabel(Pagina);
    lbReferencia->setObjectName(QStringLiteral("lbReferencia"));
    lbReferencia->setWordWrap(true);
    g->addWidget(lbReferencia, 10, 0, 1, 3);
    g->setRowStretch(11, 1);
    // Connected last on purpose: filling cbPeriodo above moves its index from -1 to 0, and
    // PeriodoAlterado would then run before the date fields existed.
    connect(cbConjunto, &QComboBox::currentIndexChanged, this,
            &TfrmCentralAnalisesCadastro::ConjuntoAlterado);
    connect(cbPeriodo, &QComboBox::currentIndexChanged, this,
            &TfrmCentralAnalisesCadastro::PeriodoAlterado);
}

void TfrmCentralAnalisesCadastro::MontarFiltros(QWidget* Pagina) {
    auto* v = new QVBoxLayout(Pagina);
    auto* f = new QGridLayout();
    cbCampoFiltro = new QComboBox(Pagina);
    cbCampoFiltro->setObjectName(QStringLiteral("cbCampoFiltro"));
    cbOperador = new QComboBox(Pagina);
    cbOperador->setObjectName(QStringLiteral("cbOperador"));
    cbOperador->addItems(LegendasOperadorFiltroAnalise());
    edValorFiltro = new QLineEdit(Pagina);
    edValorFiltro->setObjectName(QStringLiteral("edValorFiltro"));
    // The same length as the VALOR column of the filter table.
    edValorFiltro->setMaxLength(255);
    ckPerguntar = new QCheckBox(QStringLiteral("Perguntar ao abrir"), Pagina);
    ckPerguntar->setObjectName(QStringLiteral("ckPerguntar"));
    int coluna = 0;
    // The first entry spells out the pair type so that the braces of the others can follow it. The
    // column advances after the field is placed, which keeps label and field together and leaves
    // coluna at 3 for the check box.
    for (const auto& [titulo, w] : {std::pair<const char*, QWidget*>{"Campo", cbCampoFiltro},
                                    {"Condição", cbOperador},
                                    {"Valor", edValorFiltro}}) {
        auto* l = new QLabel(U(titulo), Pagina);
        l->setBuddy(w);
        f->addWidget(l, 0, coluna);
        f->addWidget(w, 1, coluna++);
    }
    f->addWidget(ckPerguntar, 1, coluna);
    v->addLayout(f);
    using F = TfrmCentralAnalisesCadastro;
    // Each entry names the member that receives the button, its object name, its caption and the
    // slot for its click.
    LinhaBotoes(
        Pagina, v,
        {{&F::btAdicionarFiltro, "btAdicionarFiltro", "Adicionar", &F::AdicionarFiltroClick},
         {&F::btRemoverFiltro, "btRemoverFiltro", "Remover", &F::RemoverFiltroClick},
         {&F::btEditarFiltro, "btEditarFiltro", "Editar", &F::EditarFiltroClick},
         {&F::btCancelarFiltro, "btCancelarFiltro", "Cancelar edição", &F::CancelarFiltroClick}});
    gridFiltros = GradeComAjuda(Pagina, v,
                                "Igual usa o código cadastral; Contém pesquisa o nome. Para datas, "
                                "use AAAA-MM-DD. Os filtros são combinados por E.",
                                "gridFiltros", Filtros, FModeloFiltros,
                                {{QStringLiteral("NOME"), QStringLiteral("Campo"), 200},
                                 {QStringLiteral("OPERADOR_NOME"), U("Condição"), 170},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor"), 250},
                                 {QStringLiteral("PERGUNTAR"), U("Perguntar ao abrir"), 120}});
    // A double click on a row does the same as the edit button; the slot takes no index and drops
    // the one in the signal.
    connect(gridFiltros, &QAbstractItemView::doubleClicked, this, &F::EditarFiltroClick);
}

void TfrmCentralAnalisesCadastro::MontarFormulas(QWidget* Pagina) {
    auto* v = new QVBoxLayout(Pagina);
    auto* nome = new QHBoxLayout();
    edFormulaNome = new QLineEdit(Pagina);
    edFormulaNome->setObjectName(QStringLiteral("edFormulaNome"));
    edFormulaNome->setMaxLength(90);
    auto* lbNome = new QLabel(QStringLiteral("Nome da medida calculada"), Pagina);
    lbNome->setBuddy(edFormulaNome);
    ckPercentual = new QCheckBox(QStringLiteral("Exibir como percentual"), Pagina);
    ckPercentual->setObjectName(QStringLiteral("ckPercentual"));
    nome->addWidget(lbNome);
    nome->addWidget(edFormulaNome, 1);
    nome->addWidget(ckPercentual);
    v->addLayout(nome);
    auto* lbExpressao = new QLabel(U("Expressão"), Pagina);
    edExpressao = new QPlainTextEdit(Pagina);
    edExpressao->setObjectName(QStringLiteral("edExpressao"));
    // Tab leaves the field instead of typing a tab character into the expression.
    edExpressao->setTabChangesFocus(true);
    edExpressao->setMaximumHeight(80);
    lbExpressao->setBuddy(edExpressao);
    connect(edExpressao, &QPlainTextEdit::textChanged, this, [this] {
        // The memo holds at most 2048 characters.
        const QString t = edExpressao->toPlainText();
        // The plain text editor has no length limit of its own. Pasting 3000 characters cuts the
        // text to 2048; setPlainText raises the signal again, but that nested run finds 2048 and
        // stops. The cursor goes to the end because replacing the text sends it back to the start.
        if (t.size() > 2048) {
            edExpressao->setPlainText(t.left(2048));
            edExpressao->moveCursor(QTextCursor::End);
        }
    });
    v->addWidget(lbExpressao);
    v->addWidget(edExpressao);
    using F = TfrmCentralAnalisesCadastro;
    LinhaBotoes(
        Pagina, v,
        {{&F::btAdicionarFormula, "btAdicionarFormula", "Adicionar medida",
          &F::AdicionarFormulaClick},
         {&F::btRemoverFormula, "btRemoverFormula", "Remover medida", &F::RemoverFormulaClick},
         {&F::btEditarFormula, "btEditarFormula", "Editar medida", &F::EditarFormulaClick},
         {&F::btCancelarFormula, "btCancelarFormula", "Cancelar edição",
          &F::CancelarFormulaClick}});
    auto* inserir = new QHBoxLayout();
    // Filled by CarregarMedidas with the measures of the dataset and the formulas, each with the
    // code in brackets that an expression uses.
    cbCampoFormula = new QComboBox(Pagina);
    cbCampoFormula->setObjectName(QStringLiteral("cbCampoFormula"));
    auto* lbCampo = new QLabel(U("Campos disponíveis para inserir na expressão"), Pagina);
    lbCampo->setBuddy(cbCampoFormula);
    btInserirCampo = new QPushButton(QStringLiteral("Inserir campo"), Pagina);
    btInserirCampo->setObjectName(QStringLiteral("btInserirCampo"));
    btInserirCampo->setAutoDefault(false);
    inserir->addWidget(lbCampo);
    inserir->addWidget(cbCampoFormula, 1);
    inserir->addWidget(btInserirCampo);
    v->addLayout(inserir);
    gridFormulas =
        GradeComAjuda(Pagina, v,
                      "Use os códigos entre colchetes. TOTAL([VALOR]) usa o total do "
                      "recorte. Operadores: +, -, *, / e parênteses. Divisão por zero "
                      "e valores fora do limite ficam Sem base.",
                      "gridFormulas", Formulas, FModeloFormulas,
                      {{QStringLiteral("CODIGO"), U("Código"), 80},
                       {QStringLiteral("NOME"), QStringLiteral("Medida"), 200},
                       {QStringLiteral("EXPRESSAO"), U("Expressão"), 350},
                       {QStringLiteral("PERCENTUAL"), QStringLiteral("Percentual"), 90}});
    // This button stands beside its combo, outside the row made by LinhaBotoes, so it is connected
    // by hand.
    connect(btInserirCampo, &QPushButton::clicked, this, &F::InserirCampoFormulaClick);
}

void TfrmCentralAnalisesCadastro::MontarPainel(QWidget* Pagina) {
    auto* v = new QVBoxLayout(Pagina);
    auto* escolha = new QHBoxLayout();
    cbVisaoPainel = new QComboBox(Pagina);
    cbVisaoPainel->setObjectName(QStringLiteral("cbVisaoPainel"));
    auto* lbVisao = new QLabel(U("Visão salva"), Pagina);
    lbVisao->setBuddy(cbVisaoPainel);
    ckSeguePeriodo = new QCheckBox(U("Usar o período global do painel"), Pagina);
    ckSeguePeriodo->setObjectName(QStringLiteral("ckSeguePeriodo"));
    // A new block follows the panel's period unless the user clears the box; CarregarListas
    // restores the same default.
    ckSeguePeriodo->setChecked(true);
    escolha->addWidget(lbVisao);
    escolha->addWidget(cbVisaoPainel, 1);
    escolha->addWidget(ckSeguePeriodo);
    v->addLayout(escolha);
    using F = TfrmCentralAnalisesCadastro;
    LinhaBotoes(
        Pagina, v,
        {{&F::btAdicionarBloco, "btAdicionarBloco", "Adicionar visão", &F::AdicionarBlocoClick},
         {&F::btRemoverBloco, "btRemoverBloco", "Remover visão", &F::RemoverBlocoClick},
         {&F::btEditarBloco, "btEditarBloco", "Editar", &F::EditarBlocoClick},
         {&F::btCancelarBloco, "btCancelarBloco", "Cancelar edição", &F::CancelarBlocoClick},
         {&F::btSubirBloco, "btSubirBloco", "Subir", &F::SubirBlocoClick},
         {&F::btDescerBloco, "btDescerBloco", "Descer", &F::DescerBlocoClick}});
    // The grid leaves out VISAO, the identifier of the view, although Ler depends on it to rebuild
    // the blocks.
    gridBlocos = GradeComAjuda(Pagina, v,
                               "A ordem da lista define a ordem dos blocos. Estoque permanece "
                               "posição atual. Cada bloco exige acesso próprio e informa falhas "
                               "separadamente.",
                               "gridBlocos", Blocos, FModeloBlocos,
                               {{QStringLiteral("ORDEM"), QStringLiteral("Ordem"), 70},
                                {QStringLiteral("NOME"), U("Visão"), 400},
                                {QStringLiteral("SEGUE_PERIODO"), U("Segue período global"), 150}});
}

void TfrmCentralAnalisesCadastro::LinhaBotoes(QWidget* Pagina, QVBoxLayout* V,
                                              std::initializer_list<TBotaoPagina> Botoes) {
    auto* botoes = new QHBoxLayout();
    for (const TBotaoPagina& d : Botoes) {
        auto* b = new QPushButton(U(d.Texto), Pagina);
        b->setObjectName(QString::fromLatin1(d.Nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        // Stores the button in the form member named by the entry, so the rest of the class can
        // reach it.
        this->*d.Botao = b;
        connect(b, &QPushButton::clicked, this, d.Clique);
    }
    botoes->addStretch(1);
    V->addLayout(botoes);
}

// Adds the help text and a grid to the page and returns the grid. The model comes back through the
// Modelo reference because RecarregarGrades needs it whenever the table changes.
QTableView* TfrmCentralAnalisesCadastro::GradeComAjuda(
    QWidget* Pagina, QVBoxLayout* V, const char* Ajuda, const char* Nome,
    platform::db::MemoryTable& Dados, platform::ui::TModeloTabelaMemoria*& Modelo,
    const QVector<platform::ui::TColunaGrade>& Colunas) {
    auto* ajuda = new QLabel(U(Ajuda), Pagina);
    ajuda->setWordWrap(true);
    V->addWidget(ajuda);
    QTableView* grade = Grade(Pagina, Nome);
    Modelo = new platform::ui::TModeloTabelaMemoria(Dados, grade);
    // Columns and text function are set before the grid receives the model, so its first display
    // is already complete.
    Modelo->DefinirColunas(Colunas);
    Modelo->DefinirTextoCampo(&SimNao);
    grade->setModel(Modelo);
    V->addWidget(grade, 1);
    return grade;
}

QVector<QComboBox*> TfrmCentralAnalisesCadastro::ListasGrupos() const {
    // The order carries meaning: positions 0 to 2 are lines and 3 to 5 columns. CarregarDefinicao
    // and Ler both split the list at index 3.
    return {cbLinha1, cbLinha2, cbLinha3, cbColuna, cbColuna2, cbColuna3};
}

QString TfrmCentralAnalisesCadastro::ConjuntoSelecionado() const {
    const int i = cbConjunto->currentIndex();
    // Gives an empty code when nothing is selected, and callers treat that as no dataset.
    return i >= 0 && i < FConjuntos.size() ? FConjuntos.at(i) : QString();
}

void TfrmCentralAnalisesCadastro::Abrir(const TVisaoAnalise& Visao,
                                        const TPermissoesAnalise& Permissoes,
                                        const QVector<TItemBibliotecaAnalise>& Biblioteca) {
    // Clearing and refilling cbConjunto below raises index changes. Without this flag
    // ConjuntoAlterado would answer them by replacing the view's definition with a default one.
    FCarregando = true;
    // The view and the library are stored before the loading steps, which read them:
    // CarregarListas uses FVisoes and the identifier, CarregarMedidas the stored order field.
    FOriginal = Visao;
    FVisoes = Biblioteca;
    FPermissoes = Permissoes;
    // Zero and an empty code mean that no row is being edited; the filter and block numbers count
    // from 1.
    FFiltroEdicao = FBlocoEdicao = 0;
    FFormulaEdicao.clear();
    edNome->setText(Visao.Nome);
    edPasta->setText(Visao.Pasta);
    edDescricao->setText(Visao.Descricao);
    // An identifier above zero marks a saved view, whose title shows its revision.
    DefinirTitulo(Visao.Id > 0 ? QStringLiteral("Editar visão · revisão %1").arg(Visao.Revisao)
                               : U("Nova visão de análise"),
                  false);
    QVector<TConjuntoAnalise> conjuntos;
    for (const TConjuntoAnalise& c : CatalogoAnalise()) {
        if (VisaoAnalisePermitida(Permissoes, c.Codigo)) {
            conjuntos << c;
        }
    }
    std::stable_sort(conjuntos.begin(), conjuntos.end(),
                     [](const TConjuntoAnalise& a, const TConjuntoAnalise& b) {
                         return AntesEmPortugues(a.Nome, b.Nome);
                     });
    // Appended after the sort, so the panel stays last whatever the dataset names are.
    conjuntos << ConjuntoAnalise(QStringLiteral("PAINEL"));
    cbConjunto->clear();
    FConjuntos.clear();
    for (const TConjuntoAnalise& c : conjuntos) {
        FConjuntos << c.Codigo;
        cbConjunto->addItem(c.Nome);
    }
    // A dataset that is not in the list gives -1, which leaves the combo without a selection and
    // ConjuntoSelecionado empty.
    cbConjunto->setCurrentIndex(static_cast<int>(FConjuntos.indexOf(Visao.Definicao.Conjunto)));
    // The dataset can be chosen only while the view is new; in a saved one its fields, filters and
    // formulas already refer to it.
    cbConjunto->setEnabled(Visao.Id <= 0);
    // The order matters: CarregarMedidas lists the formulas that CarregarListas has just put into
    // the table. If a step throws, the flag must be cleared, or later dataset changes would be
    // ignored.
    try {
        CarregarDefinicao(Visao.Definicao);
        CarregarListas(Visao.Definicao);
        CarregarMedidas(Visao.Definicao.Medidas);
    } catch (...) {
        FCarregando = false;
        throw;
    }
    pgEditor->setCurrentWidget(tabCampos);
    FCarregando = false;
    AtualizarBotoes();
    // Called directly because the load blocks the signal of cbPeriodo, and the label also depends
    // on the dataset.
    PeriodoAlterado();
}

void TfrmCentralAnalisesCadastro::CarregarDefinicao(const TDefinicaoAnalise& Definicao) {
    // A panel has no groupings, measures, order or limit of its own, so those controls are
    // disabled and the formula page gives way to the page of blocks. The filter page stays in both
    // cases.
    const bool painel = EhPainelAnalise(Definicao);
    pgEditor->setTabVisible(pgEditor->indexOf(tabFiltros), true);
    pgEditor->setTabVisible(pgEditor->indexOf(tabFormulas), !painel);
    pgEditor->setTabVisible(pgEditor->indexOf(tabPainel), painel);
    for (QComboBox* c : ListasGrupos()) {
        c->setEnabled(!painel);
    }
    lsMedidas->setEnabled(!painel);
    cbOrdem->setEnabled(!painel);
    ckDecrescente->setEnabled(!painel);
    edLimite->setEnabled(!painel);
    cbFormato->setEnabled(!painel);

    const QString codigo = ConjuntoSelecionado();
    TConjuntoAnalise conjunto;
    // With no code the local dataset stays empty, and the lists below then offer only "Nenhum".
    if (!codigo.isEmpty()) {
        conjunto = ConjuntoAnalise(codigo);
    }
    if (codigo.isEmpty()) {
        lbReferencia->setText(U("Painel: cada bloco mantém sua definição e suas permissões."));
    } else {
        QString r = conjunto.Referencia + u' ' + conjunto.Observacao;
        if (!painel) {
            r += U(" Use até três agrupamentos entre linhas e colunas.");
        }
        lbReferencia->setText(r);
    }
    // FGrupos starts with an empty code to match the "Nenhum" entry, while FCamposFiltro has no
    // such entry because a filter needs a field.
    FGrupos = QStringList{QString()};
    FCamposFiltro.clear();
    QStringList nomes{QStringLiteral("Nenhum")};
    for (const TCampoAnalise& c : conjunto.Campos) {
        if (c.Agrupavel) {
            FGrupos << c.Codigo;
            FCamposFiltro << c.Codigo;
            nomes << c.Nome;
        }
    }
    const QVector<QComboBox*> listas = ListasGrupos();
    for (int i = 0; i < listas.size(); ++i) {
        QComboBox* c = listas.at(i);
        c->clear();
        c->addItems(nomes);
        // Index 4, for example, is the second column combo: 4 is past the lines and 4 % 3 = 1
        // picks the second entry of Colunas.
        const QStringList& origem = i < 3 ? Definicao.Linhas : Definicao.Colunas;
        const int k = i % 3;
        // A code that is no longer among the groupable fields gives -1, which max turns into 0,
        // "Nenhum". Positions past the end of the definition get the same entry.
        c->setCurrentIndex(k < origem.size()
                               ? std::max<int>(0, static_cast<int>(FGrupos.indexOf(origem.at(k))))
                               : 0);
    }
    cbCampoFiltro->clear();
    // Drops "Nenhum" so that the entries line up with FCamposFiltro.
    cbCampoFiltro->addItems(nomes.mid(1));
    cbFormato->setCurrentIndex(static_cast<int>(Definicao.Apresentacao));
    {
        // Stops PeriodoAlterado from running in mid-load; Abrir and ConjuntoAlterado call it once
        // the form is complete.
        const QSignalBlocker b(cbPeriodo);
        cbPeriodo->setCurrentIndex(static_cast<int>(Definicao.ModoPeriodo));
    }
    ckDecrescente->setChecked(Definicao.Decrescente);
    edLimite->setValue(Definicao.Limite > 0 ? Definicao.Limite : 100);
    const QDate hoje = QDate::currentDate();
    // Without stored dates the period is the whole previous month. On 15/03/2026 the start is
    // 01/02/2026, and the end is one month later less a day, 28/02/2026. With only a start stored,
    // the end is the last day of that start's month.
    QDate inicio = Definicao.Periodo.Inicio > 0
                       ? platform::base::TDateTimeToDate(Definicao.Periodo.Inicio)
                       : QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    QDate fim = Definicao.Periodo.Fim > 0
                    ? platform::base::TDateTimeToDate(Definicao.Periodo.Fim)
                    : QDate(inicio.year(), inicio.month(), 1).addMonths(1).addDays(-1);
    edInicio->setDate(inicio);
    edFim->setDate(fim);
}

void TfrmCentralAnalisesCadastro::CarregarListas(const TDefinicaoAnalise& Definicao) {
    // Any edit in progress refers to rows about to be replaced, so its markers and fields are
    // cleared first.
    FFiltroEdicao = FBlocoEdicao = 0;
    FFormulaEdicao.clear();
    edValorFiltro->clear();
    ckPerguntar->setChecked(false);
    edFormulaNome->clear();
    edExpressao->clear();
    ckPercentual->setChecked(false);
    ckSeguePeriodo->setChecked(true);
    // Closed and reopened to start empty; rows left from the previous view would mix with those
    // appended below.
    for (auto* t : {&Filtros, &Formulas, &Blocos}) {
        t->Close();
        t->Open();
    }
    FCodigosFormulasUsados.clear();
    const TConjuntoAnalise conjunto = ConjuntoAnalise(Definicao.Conjunto);
    const QStringList operadores = LegendasOperadorFiltroAnalise();
    for (const TFiltroAnalise& f : Definicao.Filtros) {
        const int op = static_cast<int>(f.Operador);
        // value() gives an empty caption for an operator outside the list, where at() would fail.
        Filtros.Append({f.Campo, CampoDoConjunto(conjunto, f.Campo).Nome, op, operadores.value(op),
                        f.Valor, f.Perguntar});
    }
    for (const TFormulaAnalise& f : Definicao.Formulas) {
        Formulas.Append({f.Codigo, f.Nome, f.Expressao, f.Percentual});
        // The codes of the loaded formulas are recorded as taken, starting from a list cleared
        // above.
        FCodigosFormulasUsados << f.Codigo;
    }
    for (int i = 0; i < Definicao.Blocos.size(); ++i) {
        const TBlocoPainelAnalise& b = Definicao.Blocos.at(i);
        // A block whose view is not in the library keeps its row under this substitute name. Its
        // identifier stays in the table, so Ler returns the block unchanged instead of dropping
        // it.
        QString nome = U("Visão indisponível · %1").arg(b.Visao);
        for (const TItemBibliotecaAnalise& item : FVisoes) {
            if (item.Visao.Id == b.Visao) {
                nome = item.Visao.Nome;
            }
        }
        // ORDEM counts from 1, and the name is cut to the 90 characters the column holds.
        Blocos.Append({i + 1, b.Visao, nome.left(90), b.SeguePeriodo});
    }
    cbVisaoPainel->clear();
    FVisoesPainel.clear();
    for (const TItemBibliotecaAnalise& item : FVisoes) {
        // Offers views with a valid definition that are not panels and not the view being edited,
        // so a panel cannot contain a panel or itself.
        if (item.ProblemaDefinicao.isEmpty() && !EhPainelAnalise(item.Visao.Definicao) &&
            item.Visao.Id != FOriginal.Id) {
            FVisoesPainel << item.Visao.Id;
            // The identifier follows the name because two views may share one name.
            cbVisaoPainel->addItem(item.Visao.Nome + U(" · ") + QString::number(item.Visao.Id));
        }
    }
    cbVisaoPainel->setCurrentIndex(cbVisaoPainel->count() > 0 ? 0 : -1);
    // The models are told only after the three tables hold their final rows.
    RecarregarGrades();
}

void TfrmCentralAnalisesCadastro::RecarregarGrades() {
    FModeloFiltros->Recarregar();
    FModeloFormulas->Recarregar();
    FModeloBlocos->Recarregar();
}

QStringList TfrmCentralAnalisesCadastro::MedidasSelecionadas() const {
    QStringList codigos;
    for (int i = 0; i < lsMedidas->count(); ++i) {
        // Walks the list from top to bottom, so the codes come in list order and not in the order
        // the user clicked them.
        if (lsMedidas->item(i)->isSelected() && i < FMedidas.size()) {
            codigos << FMedidas.at(i);
        }
    }
    return codigos;
}

void TfrmCentralAnalisesCadastro::CarregarMedidas(const QStringList& Selecionadas) {
    // The order field must be read before the lists are cleared. During a load it comes from the
    // stored definition, because the combo still shows the previous view; otherwise the user's
    // current choice is kept across the rebuild.
    const int atual = cbOrdem->currentIndex();
    const QString lembrada = !FCarregando && atual >= 0 && atual < FOrdem.size()
                                 ? FOrdem.at(atual)
                                 : FOriginal.Definicao.OrdenarPor;
    lsMedidas->clear();
    cbOrdem->clear();
    cbCampoFormula->clear();
    FMedidas.clear();
    FOrdem.clear();
    FCamposFormula.clear();
    const QString codigo = ConjuntoSelecionado();
    if (!codigo.isEmpty() && codigo != QLatin1String("PAINEL")) {
        // Sorts a copy of the fields, leaving the order inside the catalogue as it is.
        QVector<TCampoAnalise> campos = ConjuntoAnalise(codigo).Campos;
        std::stable_sort(campos.begin(), campos.end(),
                         [](const TCampoAnalise& a, const TCampoAnalise& b) {
                             return AntesEmPortugues(a.Nome, b.Nome);
                         });
        for (const TCampoAnalise& c : campos) {
            // Any field can order the result, but only measures enter the measure list and the
            // formula combo. FOrdem and FMedidas therefore have different indexes for the same
            // field.
            FOrdem << c.Codigo;
            cbOrdem->addItem(c.Nome);
            if (c.Medida) {
                FMedidas << c.Codigo;
                lsMedidas->addItem(c.Nome);
                FCamposFormula << c.Codigo;
                cbCampoFormula->addItem(c.Nome + QStringLiteral(" [") + c.Codigo + u']');
            }
        }
    }
    // Formulas follow the dataset's fields in the three lists. Column 0 is the code and column 1
    // the name, so the entry reads as the name and then the code in brackets.
    for (int i = 0; i < Formulas.RecordCount(); ++i) {
        const QString f = Formulas.ValueAt(i, 0).toString();
        const QString texto = Formulas.ValueAt(i, 1).toString() + QStringLiteral(" [") + f + u']';
        FMedidas << f;
        lsMedidas->addItem(texto);
        FOrdem << f;
        cbOrdem->addItem(texto);
        FCamposFormula << f;
        cbCampoFormula->addItem(texto);
    }
    for (int i = 0; i < FMedidas.size(); ++i) {
        // Selected codes that no longer exist, such as a removed formula, match no row and
        // disappear from the selection.
        lsMedidas->item(i)->setSelected(Selecionadas.contains(FMedidas.at(i)));
    }
    // The first entry is the fallback, replaced when the remembered field is still in the list.
    cbOrdem->setCurrentIndex(cbOrdem->count() > 0 ? 0 : -1);
    if (FOrdem.contains(lembrada)) {
        cbOrdem->setCurrentIndex(static_cast<int>(FOrdem.indexOf(lembrada)));
    }
    cbCampoFormula->setCurrentIndex(cbCampoFormula->count() > 0 ? 0 : -1);
}

void TfrmCentralAnalisesCadastro::ConjuntoAlterado() {
    // Skips the changes raised by a load in progress and the moment when the combo has no
    // selection.
    if (FCarregando || ConjuntoSelecionado().isEmpty()) {
        return;
    }
    // Only the definition is replaced. The name, folder and description typed so far stay in their
    // fields, and the lists below read the new order field from FOriginal.
    FOriginal.Definicao = DefinicaoPadraoAnalise(ConjuntoSelecionado());
    FCarregando = true;
    CarregarDefinicao(FOriginal.Definicao);
    CarregarListas(FOriginal.Definicao);
    CarregarMedidas(FOriginal.Definicao.Medidas);
    FCarregando = false;
    AtualizarBotoes();
    PeriodoAlterado();
}

void TfrmCentralAnalisesCadastro::PeriodoAlterado() {
    const QString codigo = ConjuntoSelecionado();
    // Stock is a current position, so it has no period: the mode and both dates are disabled.
    const bool estoque = codigo == QLatin1String("ESTOQUE");
    cbPeriodo->setEnabled(!estoque);
    if (estoque) {
        lbPeriodo->setText(U("Posição atual (sem período)"));
    } else if (codigo == QLatin1String("FINANCEIRO")) {
        lbPeriodo->setText(QStringLiteral("Vencimento ao abrir"));
    } else {
        lbPeriodo->setText(U("Período ao abrir"));
    }
    // The dates can be typed only in the fixed mode; in the other modes they are disabled but keep
    // their values.
    const bool datas =
        !estoque && cbPeriodo->currentIndex() == static_cast<int>(TModoPeriodoAnalise::mpFixo);
    edInicio->setEnabled(datas);
    edFim->setEnabled(datas);
}

TVisaoAnalise TfrmCentralAnalisesCadastro::Ler() const {
    // Starts from the opened view so that what the form does not show, such as the identifier and
    // the revision, survives the round trip.
    TVisaoAnalise v = FOriginal;
    v.Nome = edNome->text().trimmed();
    v.Pasta = edPasta->text().trimmed();
    v.Descricao = edDescricao->text().trimmed();
    TDefinicaoAnalise& d = v.Definicao;
    d.Conjunto = ConjuntoSelecionado();
    d.Linhas.clear();
    d.Colunas.clear();
    const QVector<QComboBox*> listas = ListasGrupos();
    for (int i = 0; i < listas.size(); ++i) {
        const int k = listas.at(i)->currentIndex();
        // Index 0 is "Nenhum" and is skipped, which closes gaps: with the first combo empty and
        // the second on a field, that field becomes the first line grouping.
        if (k > 0 && k < FGrupos.size()) {
            (i < 3 ? d.Linhas : d.Colunas) << FGrupos.at(k);
        }
    }
    d.Medidas = MedidasSelecionadas();
    const int ordem = cbOrdem->currentIndex();
    // Without a selection the order field of the opened definition is kept.
    if (ordem >= 0 && ordem < FOrdem.size()) {
        d.OrdenarPor = FOrdem.at(ordem);
    }
    // A combo without a selection has index -1, which is not a value of the enum, so it becomes 0.
    d.Apresentacao = static_cast<TApresentacaoAnalise>(std::max(0, cbFormato->currentIndex()));
    d.ModoPeriodo = static_cast<TModoPeriodoAnalise>(std::max(0, cbPeriodo->currentIndex()));
    // The dates are stored in every mode, not only the fixed one.
    d.Periodo = {platform::base::DateToTDateTime(edInicio->date()),
                 platform::base::DateToTDateTime(edFim->date())};
    d.Decrescente = ckDecrescente->isChecked();
    d.Limite = edLimite->value();

    d.Filtros.clear();
    for (int i = 0; i < Filtros.RecordCount(); ++i) {
        TFiltroAnalise f;
        // The row being edited is taken from the fields above the grid, so a change not yet
        // confirmed there is still part of the view. With FFiltroEdicao at 2, the row at i = 1 is
        // the one replaced.
        if (FFiltroEdicao == i + 1) {
            const int campo = cbCampoFiltro->currentIndex();
            f.Campo =
                campo >= 0 && campo < FCamposFiltro.size() ? FCamposFiltro.at(campo) : QString();
            f.Operador =
                static_cast<TOperadorFiltroAnalise>(std::max(0, cbOperador->currentIndex()));
            f.Valor = edValorFiltro->text();
            f.Perguntar = ckPerguntar->isChecked();
        } else {
            f.Campo = Filtros.ValueAt(i, 0).toString();
            f.Operador = static_cast<TOperadorFiltroAnalise>(Filtros.ValueAt(i, 2).toInt());
            f.Valor = Filtros.ValueAt(i, 4).toString();
            f.Perguntar = Filtros.ValueAt(i, 5).toBool();
        }
        d.Filtros << f;
    }
    d.Formulas.clear();
    for (int i = 0; i < Formulas.RecordCount(); ++i) {
        TFormulaAnalise f;
        f.Codigo = Formulas.ValueAt(i, 0).toString();
        // A formula is matched by its code, unlike filters and blocks, which are matched by
        // position.
        if (!FFormulaEdicao.isEmpty() && f.Codigo == FFormulaEdicao) {
            f.Nome = edFormulaNome->text().trimmed();
            f.Expressao = edExpressao->toPlainText().trimmed();
            f.Percentual = ckPercentual->isChecked();
        } else {
            f.Nome = Formulas.ValueAt(i, 1).toString();
            f.Expressao = Formulas.ValueAt(i, 2).toString();
            f.Percentual = Formulas.ValueAt(i, 3).toBool();
        }
        d.Formulas << f;
    }
    d.Blocos.clear();
    for (int i = 0; i < Blocos.RecordCount(); ++i) {
        TBlocoPainelAnalise b;
        b.Visao = Blocos.ValueAt(i, 1).toLongLong();
        b.SeguePeriodo = Blocos.ValueAt(i, 3).toBool();
        // The block being edited takes its view and period choice from the fields. If the combo
        // has no selection, the identifier already in the table remains.
        if (FBlocoEdicao == i + 1) {
            const int k = cbVisaoPainel->currentIndex();
            if (k >= 0 && k < FVisoesPainel.size()) {
                b.Visao = FVisoesPainel.at(k);
            }
            b.SeguePeriodo = ckSeguePeriodo->isChecked();
        }
        d.Blocos << b;
    }
    return v;
}

void TfrmCentralAnalisesCadastro::OperacaoPendente(bool Pendente) {
    // While an operation is pending the body is locked so the view cannot change, but the confirm
    // button stays enabled because it now serves to check the outcome.
    pnCorpo->setEnabled(!Pendente);
    btConfirma->setEnabled(true);
    btConfirma->setText(Pendente ? QStringLiteral("Conferir") : QStringLiteral("Salvar"));
    btCancela->setText(Pendente ? framework::kEncerrarSemConfirmar : QStringLiteral("Cancelar"));
}

}  // namespace analytics
