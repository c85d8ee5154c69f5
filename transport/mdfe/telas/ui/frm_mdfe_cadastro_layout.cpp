// The manifest edit tab's layout: its pages and groups, their fields in labelled rows, the
// grids of the child rows with their buttons, and the trailer and toll sub-editors.
#include "platform/ui/combo_colunas.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data_hora.h"
#include "platform/ui/grade_dados.h"
#include "transport/mdfe/emission/core/registros_emissao_mdfe.h"
#include "transport/mdfe/manifesto/core/regras_telas_mdfe.h"
#include "transport/mdfe/manifesto/core/textos_mdfe.h"
#include "transport/mdfe/manifesto/ui/frm_mdfe_lista_editor.h"
#include "transport/mdfe/telas/core/regras_cadastro_mdfe.h"
#include "transport/mdfe/telas/ui/frm_mdfe_cadastro.h"
#include "transport/shared/telas/ui/aba_cadastro_transporte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace transport {

using G = TGrupoEdicaoMDFe;
namespace txt = textos_cadastro_mdfe;

namespace {

// Makes a named line editor under the given parent. A length of 0, the default, skips
// setMaxLength, so the editor keeps Qt's own limit of 32767 characters. The caller still has to
// put it in a layout.
QLineEdit* Texto(QWidget* pai, const QString& nome, int tamanho = 0) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (tamanho > 0)
        e->setMaxLength(tamanho);
    return e;
}

// Fills a combo whose item data is the code that goes with the text. Positions missing from dados
// use their own index, so with no dados the third text carries 2. The order of the texts is
// therefore part of the data: inserting one in the middle renumbers all that follow.
QComboBox* Lista(QWidget* pai, const QString& nome, const QStringList& itens,
                 const QList<QVariant>& dados = {}) {
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    for (int i = 0; i < itens.size(); ++i)
        c->addItem(itens.at(i), i < dados.size() ? dados.at(i) : QVariant(i));
    // Qt selects the first item as soon as one is added to an empty combo. Going back to -1 keeps
    // an untouched field visibly empty instead of showing the first option as if it had been
    // chosen.
    c->setCurrentIndex(-1);
    return c;
}

// Radio buttons with the same parent exclude one another in Qt, so the parent passed in decides
// which options form a set. The CPF/CNPJ pairs stay independent because each pair is made under
// its own group box.
QRadioButton* Opcao(QWidget* pai, const QString& texto, const QString& nome) {
    auto* r = new QRadioButton(texto, pai);
    r->setObjectName(nome);
    return r;
}

QGroupBox* Grupo(QWidget* pai, const QString& titulo, const QString& nome) {
    auto* g = new QGroupBox(titulo, pai);
    g->setObjectName(nome);
    return g;
}

// A field of a row: labelled above its editor, or without a label a button kept at the row's
// foot.
struct TCampoLinha {
    // Null marks a field without a label, which Linha aligns to the bottom so that a button stands
    // level with the editors and not with their labels. Texts are UTF-8, since they carry accents.
    const char* Rotulo;
    QWidget* Campo;
    // Share of the row's spare width. It is used for labelled fields alone: an unlabelled one is
    // added with a stretch of 0 whatever is set here.
    int Esticar = 0;
};

// A row of fields, laid out in the table's order.
QHBoxLayout* Linha(QBoxLayout* corpo, std::initializer_list<TCampoLinha> campos = {}) {
    // Made without a parent, because addLayout hands the row over to corpo, which then owns it.
    auto* l = new QHBoxLayout;
    corpo->addLayout(l);
    for (const TCampoLinha& c : campos) {
        if (c.Rotulo)
            CampoRotulado(l, QString::fromUtf8(c.Rotulo), c.Campo, c.Esticar);
        else
            l->addWidget(c.Campo, 0, Qt::AlignBottom);
    }
    // Returned so that a caller can start from an empty row, or a partly filled one, and add by
    // hand what the table cannot express, such as radio buttons, nested columns or group boxes.
    return l;
}

// A row of buttons at the right.
void Botoes(QBoxLayout* corpo, std::initializer_list<QWidget*> botoes) {
    QHBoxLayout* l = Linha(corpo);
    // The stretch goes in before the buttons and takes up the spare width, which pushes them to
    // the right. They then appear from left to right in the order given.
    l->addStretch(1);
    for (QWidget* b : botoes)
        l->addWidget(b);
}

// Line editors made in the table's order: the member, its name and its length (0 for none).
struct TTexto {
    // Address of the form's member pointer, which Textos fills in. The member has no usable value
    // until that call, so Textos must run before the row that lays the editor out.
    QLineEdit** Editor;
    const char* Nome;
    int Tamanho = 0;
};

// Creates the editors in table order, which is also Qt's default tab order among them, as focus
// follows creation. Names are read as Latin-1, which is enough because they are plain ASCII
// identifiers.
void Textos(QWidget* pai, std::initializer_list<TTexto> textos) {
    for (const TTexto& t : textos)
        *t.Editor = Texto(pai, QString::fromLatin1(t.Nome), t.Tamanho);
}

// A page of a tab set, with its column of groups.
QVBoxLayout* Pagina(QTabWidget* abas, QWidget*& pagina, const char* nome, const QString& titulo) {
    // The page goes back to the caller through the reference and the column through the return
    // value. Groups are made as children of the page and then added to the column.
    pagina = new QWidget(abas);
    pagina->setObjectName(QString::fromLatin1(nome));
    abas->addTab(pagina, titulo);
    // Building the layout with the page as its parent installs it there, so no setLayout call is
    // needed and the page owns it.
    return new QVBoxLayout(pagina);
}

// A set of tabs in the widget's column.
QTabWidget* Abas(QWidget* pai, QVBoxLayout* coluna, const char* nome) {
    auto* abas = new QTabWidget(pai);
    abas->setObjectName(QString::fromLatin1(nome));
    coluna->addWidget(abas);
    return abas;
}

}  // namespace

// ---- trailer editor ----

TfrmMDFeReboqueCadastro::TfrmMDFeReboqueCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    // The rows are added to the column returned here, while the editors are children of tbsDados.
    // The same pattern is used in the toll editor and in the main tab.
    auto* corpo =
        ColunaDaAba(*this, QStringLiteral("frmMDFeReboqueCadastro"), QStringLiteral("Reboque"));
    btConfirma->setToolTip(QStringLiteral("Salvar (F12)"));
    // The two capacities and the tare have no entry length, while the code, the plate and the
    // RENAVAM are limited to the widths given in the table.
    Textos(tbsDados, {{&edINTT, "edINTT", 10},
                      {&edPlaca, "edPlaca", 10},
                      {&edCapacidadeKG, "edCapacidadeKG"},
                      {&edTara, "edTara"},
                      {&edCapacidadeM3, "edCapacidadeM3"},
                      {&edRenavam, "edRenavam", 15}});
    // No data list is passed, so the codes are the positions: "Não Aplicável" is 0 and "Sider" is
    // 5. These match the numbers written in the texts of the main tab's own body-type list, and
    // both lists must keep the same order.
    cbTipoCarroceria = Lista(tbsDados, QStringLiteral("cbTipoCarroceria"),
                             {QString::fromUtf8("Não Aplicável"), QStringLiteral("Aberta"),
                              QString::fromUtf8("Fechada/Baú"), QStringLiteral("Granelera"),
                              QString::fromUtf8("Porta-contêiner"), QStringLiteral("Sider")});
    // Created with no items. The constructor does not load the states, so the list has nothing to
    // select until they are added from outside it.
    cbUF = Lista(tbsDados, QStringLiteral("cbUF"), {});
    Linha(corpo, {{"Código Interno do Veículo", edINTT, 1},
                  {"Placa*", edPlaca, 1},
                  {"Capacidade(KG)*", edCapacidadeKG, 1},
                  {"Tara(KG)*", edTara, 1}});
    Linha(corpo, {{"Capacidade(M3)", edCapacidadeM3, 1},
                  {"RENAVAM", edRenavam, 1},
                  {"Tipo de Carroceria*", cbTipoCarroceria, 1},
                  {"UF de licenciamento do Veículo", cbUF, 1}});
    corpo->addStretch(1);
}

// ---- toll editor ----

TfrmMDFeValePedagioCadastro::TfrmMDFeValePedagioCadastro(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    auto* corpo = ColunaDaAba(*this, QStringLiteral("frmMDFeValePedagioCadastro"),
                              QString::fromUtf8("Vale-pedágio"));
    btConfirma->setToolTip(QStringLiteral("Salvar (F12)"));
    edFornecedor = Texto(tbsDados, QStringLiteral("edFornecedor"));
    // The argument selects the mask: false is passed for this CNPJ field, and true for the fields
    // that start out as CPF.
    edFornecedor->setInputMask(MascaraDocumentoMDFe(false));
    // The payer may be a CPF or a CNPJ, so it has a length limit and no fixed mask. Eighteen
    // characters hold a fully punctuated CNPJ, 00.000.000/0000-00, and a punctuated CPF takes 14.
    Textos(tbsDados, {{&edPagador, "edPagador", 18}, {&edComprovante, "edComprovante", 20}});
    edValor = new QDoubleSpinBox(tbsDados);
    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->setDecimals(2);
    // Needed because a QDoubleSpinBox otherwise stops at 99.99 and would clamp larger amounts. The
    // limits come after setDecimals, as Qt rounds them to the number of decimals in force.
    edValor->setRange(-999999999.99, 999999999.99);
    edValor->setPrefix(QStringLiteral("R$ "));
    Linha(corpo, {{"CNPJ do fornecedor *", edFornecedor, 1},
                  {"CPF ou CNPJ do responsável pelo pagamento", edPagador, 1}});
    Linha(corpo, {{"Número do comprovante *", edComprovante, 1}, {"Valor *", edValor, 1}});
    corpo->addStretch(1);
}

// ---- the edit tab ----

TfrmMDFeCadastro::TfrmMDFeCadastro(QWidget* parent) : framework::TfrmBasicaCadastroAba(parent) {
    // Builds the tab from the outside in. pgMDFe must exist before the Criar methods run, since
    // they add their pages to it, and the order of those calls is the order of the tabs on screen.
    auto* raiz = ColunaDaAba(*this, QStringLiteral("frmMDFeCadastro"), txt::kTitulo);
    btConfirma->setText(QStringLiteral("Salvar"));
    btCancela->setText(QStringLiteral("Cancelar"));
    // Drops the column's margins so that the tab set fills the form up to its edges.
    raiz->setContentsMargins(0, 0, 0, 0);
    pgMDFe = Abas(tbsDados, raiz, "pgMDFe");
    CriarPrincipal();
    CriarRodoviario();
    CriarDescarregamento();
    CriarTotalizadores();
    CriarInformacoes();
    // CriarRodoviario has created pgRodoviario by now, so both tab sets can be put on their first
    // page.
    pgMDFe->setCurrentIndex(0);
    pgRodoviario->setCurrentIndex(0);
    // Runs last, when the buttons and grids of all the pages have been created. A new page that
    // adds buttons has to be built above this call.
    AtualizarBotoes();
}

// Makes a button that runs a method of the form. The click goes through Executar instead of
// calling the method directly, so the commands share one entry point. The method pointer is
// captured by value because the parameter is gone by the time of the click.
QPushButton* TfrmMDFeCadastro::Botao(QWidget* pai, const QString& texto, const QString& nome,
                                     void (TfrmMDFeCadastro::*comando)()) {
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    // An auto-default button inside a dialog can be pressed by Enter while another field has the
    // focus. Turning this off keeps Enter from starting a command such as an inclusion or a
    // search.
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this,
            [this, comando] { Executar([&] { (this->*comando)(); }); });
    return b;
}

// Delete button for the groups whose removal needs nothing beyond ExcluirAtual. The group is
// captured by value, so one handler serves many grids. Trailers and tolls do not use it: they have
// their own delete methods and are wired through Botao.
QPushButton* TfrmMDFeCadastro::BotaoExcluir(QWidget* pai, const char* nome,
                                            TGrupoEdicaoMDFe Grupo) {
    auto* b = new QPushButton(QStringLiteral("Excluir"), pai);
    b->setObjectName(QString::fromLatin1(nome));
    connect(b, &QPushButton::clicked, this,
            [this, Grupo] { Executar([this, Grupo] { ExcluirAtual(Grupo); }); });
    return b;
}

// Creates the CPF and CNPJ options and the document editor they govern, and returns all three
// through the references. It places nothing on screen: the caller lays them out, and must do so
// after this call because the members are assigned here.
void TfrmMDFeCadastro::OpcoesDocumento(QWidget* pai, const char* prefixo, QRadioButton*& cpf,
                                       QRadioButton*& cnpj, QLineEdit*& editor, const char* nome) {
    const QString opcao = QString::fromLatin1(prefixo);
    cpf = Opcao(pai, QStringLiteral("CPF"), opcao + QStringLiteral("CPF"));
    cnpj = Opcao(pai, QStringLiteral("CNPJ"), opcao + QStringLiteral("CNPJ"));
    // Checked before the connection below is made, so this first change does not reach
    // OpcaoDocumentoMudou. For that reason the CPF mask is set by hand a few lines down, to agree
    // with the option already marked.
    cpf->setChecked(true);
    editor = Texto(pai, QString::fromLatin1(nome));
    editor->setInputMask(MascaraDocumentoMDFe(true));
    QRadioButton* marca = cpf;
    QLineEdit* campo = editor;
    // Listening to the CPF option is enough. The two options exclude each other, so choosing CNPJ
    // unchecks CPF and emits toggled as well. Connecting both would run the handler twice for a
    // single choice.
    connect(cpf, &QRadioButton::toggled, this,
            [this, marca, campo] { OpcaoDocumentoMudou(marca, campo); });
}

// Binds a whole table by handing each entry to the single-field overload, in table order. A field
// left out of the table gets no binding from it.
void TfrmMDFeCadastro::Ligar(std::initializer_list<TCampoLigado> campos) {
    for (const TCampoLigado& c : campos)
        Ligar(c.Editor, c.Campo, c.Tipo);
}

// Sets up a child grid: its in-memory table, the view over it and the focus handler. The columns
// shown double as the field definitions, so a column's name must be the one used when rows are
// written. Call it once per group, since a second call would add the same fields to the same table
// again.
platform::ui::TGradeDados* TfrmMDFeCadastro::Grade(
    TGrupoEdicaoMDFe Grupo, QWidget* pai, const QString& nome,
    const QList<std::tuple<QString, QString, int>>& colunas) {
    // The group's enum value is the index here and in FGradeDe, so a new group needs a place in
    // both.
    platform::db::MemoryTable& t = FGrades[static_cast<int>(Grupo)];
    // Every field is created as VarChar, amounts and codes included, so the rows hold text. The
    // title and the width matter to the view alone.
    for (const auto& [campo, titulo, largura] : colunas)
        t.AddField(platform::db::MakeField(campo, platform::db::FieldType::VarChar));
    // Opened after the fields are added and before the grid is built on it, so the grid meets a
    // table whose structure is complete.
    t.Open();
    auto* g = GradeSimples(t, pai, nome, colunas);
    g->setMinimumHeight(90);
    // Recorded so that code holding just the group can reach its grid.
    FGradeDe[static_cast<int>(Grupo)] = g;
    // Moving to another row refreshes the buttons. The row and column that come with the signal
    // are ignored, as AtualizarBotoes takes no arguments.
    connect(g, &platform::ui::TGradeDados::registroFocado, this,
            [this](int, int) { AtualizarBotoes(); });
    return g;
}

// City combo with a single column and no rows yet. The rows depend on a state: for the loading
// city they come from CarregarMunicipios, called when the text of the state field changes.
platform::ui::TComboColunas* TfrmMDFeCadastro::Municipios(QWidget* pai, const char* nome) {
    auto* c = new platform::ui::TComboColunas(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->DefinirColunas({QString::fromUtf8("Município")});
    platform::ui::CompletarSemAcentos(*c);
    return c;
}

// Builds the main page in two bands: the manifest's data on top, and below it the loading cities,
// the route states and the two end states, sharing the width 3 to 2 to 1. Widgets come first, then
// the bindings, then the change handlers.
void TfrmMDFeCadastro::CriarPrincipal() {
    auto* corpo = Pagina(pgMDFe, tbsPrincipal, "tbsPrincipal", QStringLiteral("Principal"));

    QGroupBox* dados = Grupo(tbsPrincipal, QStringLiteral("Dados Principais"),
                             QStringLiteral("grpDadosPrincipais"));
    auto* ld = new QVBoxLayout(dados);
    edModelo = Texto(dados, QStringLiteral("edModelo"));
    // The model is a constant of the form: its text is set here, the user cannot edit it, and it
    // is absent from the binding table at the end of this method.
    edModelo->setText(QStringLiteral("58"));
    edModelo->setReadOnly(true);
    cbTipoEmitente = Lista(dados, QStringLiteral("cbTipoEmitente"),
                           {QString::fromUtf8("0 - Prestador de serviços de transporte"),
                            QString::fromUtf8("1 - Não prestador de serviços de transporte")});
    // The codes are passed explicitly because a blank option comes first and shifts the positions.
    // "1 - TAC" sits at index 2 but carries 1; the default numbering would give it 2. The blank
    // option carries a null value, so the type can be cleared again.
    cbTipoTransportador = Lista(dados, QStringLiteral("cbTipoTransportador"),
                                {QString(), QStringLiteral("0 - ETC"), QStringLiteral("1 - TAC"),
                                 QStringLiteral("2 - CTC")},
                                {QVariant(), 0, 1, 2});
    cbModalidade =
        Lista(dados, QStringLiteral("cbModalidade"), {QString::fromUtf8("0 - Rodoviário")});
    cbFormaEmissao = Lista(dados, QStringLiteral("cbFormaEmissao"), {QStringLiteral("0 - Normal")});
    // Neither field is in the binding table below, so their texts have to be put in by other code.
    Textos(dados, {{&edSerie, "edSerie"}, {&edNumero, "edNumero"}});
    edSerie->setReadOnly(true);
    // The number is given by the first save; it is never typed.
    edNumero->setReadOnly(true);
    edEmissao = new platform::ui::TEditorDataHora(dados);
    edEmissao->setObjectName(QStringLiteral("edEmissao"));
    edInicioViagem = new platform::ui::TEditorDataHora(dados);
    edInicioViagem->setObjectName(QStringLiteral("edInicioViagem"));
    Linha(ld, {{"Modelo*", edModelo},
               {"Tipo Emitente", cbTipoEmitente, 2},
               {"Tipo Transportador", cbTipoTransportador, 1},
               {"Modalidade*", cbModalidade, 1},
               {"Forma de Emissão", cbFormaEmissao, 1}});
    Linha(ld, {{"Série*", edSerie},
               {"Número*", edNumero},
               {"Data e Hora de emissão *", edEmissao, 1},
               {"Data e Hora de Início de Viagem", edInicioViagem, 1}});
    corpo->addWidget(dados);

    auto* meio = new QHBoxLayout;
    corpo->addLayout(meio, 1);
    QGroupBox* carga = Grupo(tbsPrincipal, QStringLiteral("Local de Carregamento"),
                             QStringLiteral("grpLocalCarregamento"));
    auto* lc = new QVBoxLayout(carga);
    edUFCarregamento = Texto(carga, QStringLiteral("edUFCarregamento"), 2);
    // The user cannot type the loading state. Its text is set from code, and the change handler at
    // the end of this method reacts to that just as it would to typing.
    edUFCarregamento->setEnabled(false);
    cbMunicipioCarregamento = Municipios(carga, "cbMunicipioCarregamento");
    btIncluirCarregamento =
        Botao(carga, QStringLiteral("Incluir"), QStringLiteral("btIncluirCarregamento"),
              &TfrmMDFeCadastro::IncluirCarregamento);
    // Made with BotaoExcluir, so it acts on the group it is given and not on the grid beside it.
    // The group here must be the same one passed to Grade below.
    btExcluirCarregamento = BotaoExcluir(carga, "btExcluirCarregamento", G::mdCarregamento);
    Linha(lc, {{"UF *", edUFCarregamento},
               {"* Município", cbMunicipioCarregamento, 1},
               {nullptr, btIncluirCarregamento},
               {nullptr, btExcluirCarregamento}});
    grdCarregamento =
        Grade(G::mdCarregamento, carga, QStringLiteral("grdCarregamento"),
              {{"lookCidade", QString::fromUtf8("Município"), 260}, {"ID_UF", "UF", 50}});
    lc->addWidget(grdCarregamento, 1);
    meio->addWidget(carga, 3);

    QGroupBox* percurso =
        Grupo(tbsPrincipal, QString::fromUtf8("UF´s do Percurso"), QStringLiteral("grpPercurso"));
    auto* lp = new QVBoxLayout(percurso);
    cbUFPercurso = Lista(percurso, QStringLiteral("cbUFPercurso"), {});
    btIncluirPercurso =
        Botao(percurso, QStringLiteral("Incluir"), QStringLiteral("btIncluirPercurso"),
              &TfrmMDFeCadastro::IncluirPercurso);
    btExcluirPercurso = BotaoExcluir(percurso, "btExcluirPercurso", G::mdPercurso);
    Linha(lp,
          {{"UF *", cbUFPercurso, 1}, {nullptr, btIncluirPercurso}, {nullptr, btExcluirPercurso}});
    grdPercurso =
        Grade(G::mdPercurso, percurso, QStringLiteral("grdPercurso"), {{"ID_UF", "UF", 60}});
    lp->addWidget(grdPercurso, 1);
    meio->addWidget(percurso, 2);

    // Third column of the band, holding two small groups one above the other. The closing stretch
    // keeps them at the top instead of letting them grow to the height of the grids.
    auto* ufs = new QVBoxLayout;
    meio->addLayout(ufs, 1);
    QGroupBox* final = Grupo(tbsPrincipal, QStringLiteral("UF de Descarregamento"),
                             QStringLiteral("grpUFDescarregamento"));
    auto* lf = new QHBoxLayout(final);
    cbUFFinal = Lista(final, QStringLiteral("cbUFFinal"), {});
    CampoRotulado(lf, QStringLiteral("UF *"), cbUFFinal, 1);
    ufs->addWidget(final);
    QGroupBox* inicial = Grupo(tbsPrincipal, QStringLiteral("UF de Carregamento"),
                               QStringLiteral("grpUFCarregamento"));
    auto* li = new QHBoxLayout(inicial);
    cbUFInicial = Lista(inicial, QStringLiteral("cbUFInicial"), {});
    CampoRotulado(li, QStringLiteral("UF *"), cbUFInicial, 1);
    ufs->addWidget(inicial);
    ufs->addStretch(1);

    // Ties the editors to the manifest's columns. The type says how the value is to be handled:
    // Codigo for combos whose item data is the code, UF for the state combos, DataHora for the
    // date editors. The entry fields for child rows are left out on purpose, as they do not belong
    // to the manifest's own record.
    Ligar({{cbTipoEmitente, "ID_TIPO_EMITENTE", TTipoCampo::Codigo},
           {cbTipoTransportador, "ID_TIPO_TRANSPORTADOR", TTipoCampo::Codigo},
           {cbModalidade, "ID_MODALIDADE", TTipoCampo::Codigo},
           {cbFormaEmissao, "ID_FORMA_EMISSAO", TTipoCampo::Codigo},
           {edEmissao, "DATAHORA_EMISSAO", TTipoCampo::DataHora},
           {edInicioViagem, "DATAHORA_INICIO_VIAGEM", TTipoCampo::DataHora},
           {cbUFFinal, "ID_UF_FINAL", TTipoCampo::UF},
           {cbUFInicial, "ID_UF_INICIAL", TTipoCampo::UF}});
    // currentIndexChanged is also emitted when code changes the selection, so the state handlers
    // run while a record is being shown as well as when the user chooses. They must cope with an
    // index of -1, meaning no state.
    connect(cbUFInicial, &QComboBox::currentIndexChanged, this, [this] { UFInicialMudou(); });
    connect(cbUFFinal, &QComboBox::currentIndexChanged, this, [this] { UFFinalMudou(); });
    // textChanged, unlike textEdited, also fires for setText, which this disabled field depends
    // on. A blank text is skipped, so clearing the state leaves the previous city list in place.
    connect(edUFCarregamento, &QLineEdit::textChanged, this, [this](const QString& uf) {
        if (!uf.trimmed().isEmpty())
            CarregarMunicipios(cbMunicipioCarregamento, uf.trimmed());
    });
}

// The road page holds a tab set of its own. pgRodoviario has to be assigned before the five calls,
// each of which adds one page to it, and their order is the order of the inner tabs.
void TfrmMDFeCadastro::CriarRodoviario() {
    QVBoxLayout* raiz =
        Pagina(pgMDFe, tbsRodoviario, "tbsRodoviario", QString::fromUtf8("Rodoviário"));
    pgRodoviario = Abas(tbsRodoviario, raiz, "pgRodoviario");
    CriarVeiculo();
    CriarReboques();
    CriarCIOT();
    CriarContratantes();
    CriarValesPedagio();
}

// Builds the towing vehicle page: two rows of vehicle data, then the drivers and the owner side by
// side. Vehicle and owner fields are bound to columns of the manifest, while the drivers are child
// rows with their own grid.
void TfrmMDFeCadastro::CriarVeiculo() {
    auto* cv =
        Pagina(pgRodoviario, tbsVeiculo, "tbsVeiculo", QString::fromUtf8("Veículo de Tração"));
    cbVeiculoUF = Lista(tbsVeiculo, QStringLiteral("cbVeiculoUF"), {});
    edVeiculoCodigo = Texto(tbsVeiculo, QStringLiteral("edVeiculoCodigo"), 10);
    cbTipoCarroceria =
        Lista(tbsVeiculo, QStringLiteral("cbTipoCarroceria"),
              {QString::fromUtf8("0 - Não Aplicável"), QStringLiteral("1 - Aberta"),
               QString::fromUtf8("2 - Fechada/Baú"), QStringLiteral("3 - Granelera"),
               QString::fromUtf8("4 - Porta-contêiner"), QStringLiteral("5 - Sider")});
    edPlaca = Texto(tbsVeiculo, QStringLiteral("edPlaca"), 10);
    btBuscarPlaca = Botao(tbsVeiculo, QStringLiteral("Buscar"), QStringLiteral("btBuscarPlaca"),
                          &TfrmMDFeCadastro::BuscarVeiculo);
    edTara = Texto(tbsVeiculo, QStringLiteral("edTara"));
    // The codes come from the positions, 0 to 6, and the number at the start of each text repeats
    // them. Reordering the texts would break that match: "2 - Toco" must stay third to carry 2.
    cbTipoRodado = Lista(tbsVeiculo, QStringLiteral("cbTipoRodado"),
                         {QStringLiteral("0 - Nao Aplicavel"), QStringLiteral("1 - Truc"),
                          QStringLiteral("2 - Toco"), QStringLiteral("3 - CavaloMecanico"),
                          QStringLiteral("4 - VAN"), QString::fromUtf8("5 - Utilitário"),
                          QStringLiteral("6 - Outros")});
    Textos(tbsVeiculo, {{&edCapacidadeKG, "edCapacidadeKG"},
                        {&edCapacidadeM3, "edCapacidadeM3"},
                        {&edRenavam, "edRenavam", 15},
                        {&edRNTRC, "edRNTRC", 10},
                        {&edAgendaPorto, "edAgendaPorto", 20}});
    Linha(cv, {{"UF*", cbVeiculoUF},
               {"Código Interno do Veículo", edVeiculoCodigo, 1},
               {"Tipo de Carroceria*", cbTipoCarroceria, 1},
               {"Placa*", edPlaca, 1},
               {nullptr, btBuscarPlaca},
               {"Tara(KG)*", edTara, 1},
               {"Tipo Rodado*", cbTipoRodado, 1}});
    Linha(cv, {{"Capacidade(KG)", edCapacidadeKG, 1},
               {"Cap. (m³)", edCapacidadeM3, 1},
               {"RENAVAM", edRenavam, 1},
               {"RNTRC", edRNTRC, 1},
               {"Código de Agendamento do Porto", edAgendaPorto, 1}});

    auto* baixo = new QHBoxLayout;
    cv->addLayout(baixo, 1);
    QGroupBox* condutores =
        Grupo(tbsVeiculo, QStringLiteral("Condutores"), QStringLiteral("grpCondutores"));
    auto* lc = new QVBoxLayout(condutores);
    edNomeCondutor = Texto(condutores, QStringLiteral("edNomeCondutor"), 100);
    edCPFCondutor = Texto(condutores, QStringLiteral("edCPFCondutor"));
    // A driver is identified by CPF alone, so the mask is fixed and there is no pair of options as
    // in the other document fields.
    edCPFCondutor->setInputMask(MascaraDocumentoMDFe(true));
    btExcluirCondutor = BotaoExcluir(condutores, "btExcluirCondutor", G::mdCondutores);
    btBuscarCondutor = Botao(condutores, QStringLiteral("Buscar pelo CPF"),
                             QStringLiteral("btBuscarCondutor"), &TfrmMDFeCadastro::BuscarCondutor);
    btIncluirCondutor =
        Botao(condutores, QStringLiteral("Incluir"), QStringLiteral("btIncluirCondutor"),
              &TfrmMDFeCadastro::IncluirCondutor);
    Linha(lc, {{"Nome do Condutor*", edNomeCondutor, 2}, {"CPF do Condutor*", edCPFCondutor, 1}});
    Botoes(lc, {btExcluirCondutor, btBuscarCondutor, btIncluirCondutor});
    grdCondutores = Grade(G::mdCondutores, condutores, QStringLiteral("grdCondutores"),
                          {{"NOME", "Nome", 260}, {"ID_CPF", "CPF", 120}});
    lc->addWidget(grdCondutores, 1);
    baixo->addWidget(condutores, 1);

    QGroupBox* prop = Grupo(tbsVeiculo, QString::fromUtf8("Proprietário do veículo"),
                            QStringLiteral("grpProprietario"));
    auto* lp = new QVBoxLayout(prop);
    ckProprietario = new QCheckBox(
        QString::fromUtf8("O proprietário não é o emitente iniciado no Aplicativo"), prop);
    ckProprietario->setObjectName(QStringLiteral("ckProprietario"));
    lp->addWidget(ckProprietario);
    // The owner's document takes a CPF or a CNPJ without a mask. Its 20 characters leave room for
    // either one with punctuation, the longer being the CNPJ with 18.
    Textos(prop, {{&edPropDocumento, "edPropDocumento", 20},
                  {&edPropIE, "edPropIE", 20},
                  {&edPropRazao, "edPropRazao", 100},
                  {&edPropRNTRC, "edPropRNTRC", 10}});
    cbPropUF = Lista(prop, QStringLiteral("cbPropUF"), {});
    cbPropTipo = Lista(prop, QStringLiteral("cbPropTipo"),
                       {QStringLiteral("0 - TAC Agregado"), QStringLiteral("1 - TAC Indenpendente"),
                        QStringLiteral("2 - Outros")});
    Linha(lp, {{"CPF ou CNPJ", edPropDocumento, 1}, {"IE", edPropIE, 1}});
    Linha(lp, {{"Razão Social", edPropRazao, 1}});
    Linha(lp,
          {{"RNTRC*", edPropRNTRC, 1}, {"UF*", cbPropUF}, {"Tipo de Proprietário", cbPropTipo, 1}});
    lp->addStretch(1);
    baixo->addWidget(prop, 1);

    // Column names are keys and must be kept as they are spelled, even where they differ from the
    // label: the RENAVAM field is bound to VEICULO_RENAVAN. Weights and volumes use Moeda and the
    // plain identifiers use Texto.
    Ligar({{cbVeiculoUF, "VEICULO_UF", TTipoCampo::UF},
           {edVeiculoCodigo, "VEICULO_CODIGO_INTERNO", TTipoCampo::Texto},
           {cbTipoCarroceria, "VEICULO_TIPO_CARROCERIA", TTipoCampo::Codigo},
           {edPlaca, "VEICULO_PLACA", TTipoCampo::Texto},
           {edTara, "VEICULO_TARA", TTipoCampo::Moeda},
           {cbTipoRodado, "VEICULO_TIPO_RODADO", TTipoCampo::Codigo},
           {edCapacidadeKG, "VEICULO_CAPACIDADE_KG", TTipoCampo::Moeda},
           {edCapacidadeM3, "VEICULO_CAPACIDADE_M3", TTipoCampo::Moeda},
           {edRenavam, "VEICULO_RENAVAN", TTipoCampo::Texto},
           {edRNTRC, "VEICULO_RNTRC", TTipoCampo::Texto},
           {edAgendaPorto, "VEICULO_COD_AGENDA_PORT", TTipoCampo::Texto},
           {ckProprietario, "EMI_N_PROP", TTipoCampo::Marca},
           {edPropDocumento, "EMI_N_PROP_CPF_CNPJ", TTipoCampo::Texto},
           {edPropIE, "EMI_N_PROP_IE", TTipoCampo::Texto},
           {edPropRazao, "EMI_N_PROP_RZSOCIAL", TTipoCampo::Texto},
           {edPropRNTRC, "EMI_N_PROP_RNTRC", TTipoCampo::Texto},
           {cbPropUF, "EMI_N_PROP_UF", TTipoCampo::UF},
           {cbPropTipo, "EMI_N_PROP_TIPO", TTipoCampo::Codigo}});
    // toggled fires whenever the mark really changes, whether by the user or by code that loads a
    // record, so ProprietarioMudou follows both. Setting the value it already has emits nothing.
    connect(ckProprietario, &QCheckBox::toggled, this, [this] { ProprietarioMudou(); });
}

// The page has a grid and buttons but no entry fields, because a trailer's data is typed in the
// separate trailer editor. Its delete button calls ExcluirReboque and not the generic removal used
// by the simpler grids.
void TfrmMDFeCadastro::CriarReboques() {
    auto* cr = Pagina(pgRodoviario, tbsReboque, "tbsReboque", QStringLiteral("Reboque"));
    QGroupBox* reboques =
        Grupo(tbsReboque, QString::fromUtf8("Informações dos Verículos(3 no máximo)"),
              QStringLiteral("grpReboques"));
    auto* lr = new QVBoxLayout(reboques);
    // The grid shows three of the trailer's fields. RENAVAN is the field's name in the table and
    // RENAVAM just its title, so code that writes rows must use the former.
    grdReboques = Grade(G::mdReboques, reboques, QStringLiteral("grdReboques"),
                        {{"INTT", QString::fromUtf8("Código Interno"), 140},
                         {"PLACA", "Placa", 120},
                         {"RENAVAN", "RENAVAM", 160}});
    lr->addWidget(grdReboques, 1);
    btExcluirReboque = Botao(reboques, QStringLiteral("Excluir"),
                             QStringLiteral("btExcluirReboque"), &TfrmMDFeCadastro::ExcluirReboque);
    btIncluirReboque = Botao(reboques, QStringLiteral("Incluir"),
                             QStringLiteral("btIncluirReboque"), &TfrmMDFeCadastro::IncluirReboque);
    btAlterarReboque = Botao(reboques, QStringLiteral("Alterar"),
                             QStringLiteral("btAlterarReboque"), &TfrmMDFeCadastro::AlterarReboque);
    Botoes(lr, {btExcluirReboque, btIncluirReboque, btAlterarReboque});
    cr->addWidget(reboques, 1);
}

// Builds the CIOT page by hand where the table of labelled fields does not fit: the document side
// has two options and an editor under one label, so it is a small column nested in the first row.
void TfrmMDFeCadastro::CriarCIOT() {
    auto* ci = Pagina(pgRodoviario, tbsCIOT, "tbsCIOT", QStringLiteral("CIOT"));
    QGroupBox* ciot =
        Grupo(tbsCIOT, QString::fromUtf8("Código Identificador da Operação de Transporte"),
              QStringLiteral("grpCIOT"));
    auto* lci = new QVBoxLayout(ciot);
    edCIOT = Texto(ciot, QStringLiteral("edCIOT"), 12);
    // Has to come before the label and the layouts below, which use the options and the editor it
    // assigns.
    OpcoesDocumento(ciot, "rbCIOT", rbCIOTCPF, rbCIOTCNPJ, edCIOTDocumento, "edCIOTDocumento");
    QHBoxLayout* i1 = Linha(lci, {{"Código CIOT (12 dígitos)", edCIOT, 1}});
    auto* docCIOT = new QVBoxLayout;
    auto* rotDoc =
        new QLabel(QString::fromUtf8("Documento do responsável pela geração do CIOT"), ciot);
    // The label is made by hand here, so it is tied to its editor explicitly.
    rotDoc->setBuddy(edCIOTDocumento);
    docCIOT->addWidget(rotDoc);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(rbCIOTCPF);
    opcoes->addWidget(rbCIOTCNPJ);
    opcoes->addWidget(edCIOTDocumento, 1);
    docCIOT->addLayout(opcoes);
    // Twice the stretch of the code field, since this side holds two options beside the editor.
    i1->addLayout(docCIOT, 2);
    btVincularCIOT =
        Botao(ciot, QStringLiteral("Vincular CIOT confirmado"), QStringLiteral("btVincularCIOT"),
              &TfrmMDFeCadastro::VincularCIOTConfirmado);
    btPrepararCIOT =
        Botao(ciot, QStringLiteral("Preparar CIOT integrado"), QStringLiteral("btPrepararCIOT"),
              &TfrmMDFeCadastro::PrepararCIOTIntegrado);
    QHBoxLayout* i2 = Linha(lci);
    i2->addWidget(btVincularCIOT);
    i2->addWidget(btPrepararCIOT);
    i2->addStretch(1);
    // The document is kept in a field named CNPJ whichever kind it is, hence the double title. The
    // contractors' grid follows the same convention.
    grdCIOT = Grade(G::mdCIOT, ciot, QStringLiteral("grdCIOT"),
                    {{"CIOT", "CIOT", 140}, {"CNPJ", "CPF/CNPJ", 160}});
    lci->addWidget(grdCIOT, 1);
    btExcluirCIOT = BotaoExcluir(ciot, "btExcluirCIOT", G::mdCIOT);
    btIncluirCIOT = Botao(ciot, QStringLiteral("Incluir"), QStringLiteral("btIncluirCIOT"),
                          &TfrmMDFeCadastro::IncluirCIOT);
    Botoes(lci, {btExcluirCIOT, btIncluirCIOT});
    ci->addWidget(ciot, 1);
}

// A contractor is nothing but a document, so the page is one CPF/CNPJ entry over a grid of one
// column. The entry is not bound to the manifest: it feeds the child rows.
void TfrmMDFeCadastro::CriarContratantes() {
    auto* ck =
        Pagina(pgRodoviario, tbsContratantes, "tbsContratantes", QStringLiteral("Contratantes"));
    QGroupBox* contr = Grupo(tbsContratantes, QStringLiteral("Documento do Contratante"),
                             QStringLiteral("grpContratantes"));
    auto* lk = new QVBoxLayout(contr);
    OpcoesDocumento(contr, "rbContratante", rbContratanteCPF, rbContratanteCNPJ, edContratante,
                    "edContratante");
    auto* rotContr = new QLabel(QStringLiteral("CPF ou CNPJ"), contr);
    rotContr->setBuddy(edContratante);
    lk->addWidget(rotContr);
    QHBoxLayout* ko = Linha(lk);
    ko->addWidget(rbContratanteCPF);
    ko->addWidget(rbContratanteCNPJ);
    ko->addWidget(edContratante, 1);
    grdContratantes = Grade(G::mdContratantes, contr, QStringLiteral("grdContratantes"),
                            {{"CNPJ", "CPF/CNPJ", 200}});
    lk->addWidget(grdContratantes, 1);
    btExcluirContratante = BotaoExcluir(contr, "btExcluirContratante", G::mdContratantes);
    btIncluirContratante =
        Botao(contr, QStringLiteral("Incluir"), QStringLiteral("btIncluirContratante"),
              &TfrmMDFeCadastro::IncluirContratante);
    Botoes(lk, {btExcluirContratante, btIncluirContratante});
    ck->addWidget(contr, 1);
}

// As with the trailers, tolls are typed in their own editor, so this page has a grid and three
// commands. VALOR is a text field like the others in the grid's table, so the amount appears as
// the text stored in the row.
void TfrmMDFeCadastro::CriarValesPedagio() {
    auto* cvp =
        Pagina(pgRodoviario, tbsValePedagio, "tbsValePedagio", QString::fromUtf8("Vale Pedágio"));
    QGroupBox* vale = Grupo(tbsValePedagio, QString::fromUtf8("Informações do Vale Pedágio"),
                            QStringLiteral("grpValePedagio"));
    auto* lv = new QVBoxLayout(vale);
    grdPedagios = Grade(G::mdPedagios, vale, QStringLiteral("grdPedagios"),
                        {{"CNPJFORN", "CNPJ do fornecedor", 160},
                         {"CNPJPG", QString::fromUtf8("Responsável pelo pagamento"), 180},
                         {"NCOMPRA", QString::fromUtf8("Nº do comprovante"), 160},
                         {"VALOR", "Valor", 100}});
    lv->addWidget(grdPedagios, 1);
    btExcluirPedagio = Botao(vale, QStringLiteral("Excluir"), QStringLiteral("btExcluirPedagio"),
                             &TfrmMDFeCadastro::ExcluirValePedagio);
    btIncluirPedagio = Botao(vale, QStringLiteral("Incluir"), QStringLiteral("btIncluirPedagio"),
                             &TfrmMDFeCadastro::IncluirValePedagio);
    btAlterarPedagio = Botao(vale, QStringLiteral("Alterar"), QStringLiteral("btAlterarPedagio"),
                             &TfrmMDFeCadastro::AlterarValePedagio);
    Botoes(lv, {btExcluirPedagio, btIncluirPedagio, btAlterarPedagio});
    cvp->addWidget(vale, 1);
}

// Builds the page of unloading cities. Its state field and the final state combo of the main page
// are two editors of the same column, ID_UF_FINAL, so a change to how one of them is bound or
// handled concerns the other too.
void TfrmMDFeCadastro::CriarDescarregamento() {
    auto* corpo = Pagina(pgMDFe, tbsDescarregamento, "tbsDescarregamento",
                         QString::fromUtf8("Município de Descarramento"));
    QGroupBox* g = Grupo(tbsDescarregamento, QString::fromUtf8("Municípios de Descarregamento"),
                         QStringLiteral("grpDescarregamento"));
    auto* l = new QVBoxLayout(g);
    edUFDescarregamento = Texto(g, QStringLiteral("edUFDescarregamento"), 2);
    cbMunicipioDescarregamento = Municipios(g, "cbMunicipioDescarregamento");
    btExcluirDescarregamento = BotaoExcluir(g, "btExcluirDescarregamento", G::mdDescarregamento);
    btIncluirDescarregamento =
        Botao(g, QStringLiteral("Incluir"), QStringLiteral("btIncluirDescarregamento"),
              &TfrmMDFeCadastro::IncluirDescarregamento);
    Linha(l, {{"UF*", edUFDescarregamento},
              {"Município*", cbMunicipioDescarregamento, 1},
              {nullptr, btExcluirDescarregamento},
              {nullptr, btIncluirDescarregamento}});
    grdDescarregamento =
        Grade(G::mdDescarregamento, g, QStringLiteral("grdDescarregamento"),
              {{"ID_CIDADES_UF", "UF", 50}, {"lookCidade", QString::fromUtf8("Município"), 300}});
    l->addWidget(grdDescarregamento, 1);
    corpo->addWidget(g, 1);
    // Bound as plain text, while the combo on the main page binds the same column as UF, because
    // this editor holds the state's letters directly and has no list of items.
    Ligar(edUFDescarregamento, QStringLiteral("ID_UF_FINAL"), TTipoCampo::Texto);
    // Shares its handler with the final state combo. Qt emits textChanged and currentIndexChanged
    // when the value really changes, so assigning the same state again does not call the handler.
    connect(edUFDescarregamento, &QLineEdit::textChanged, this, [this] { UFFinalMudou(); });
}

// Builds the totals page: the cargo totals, the main product with its two postal codes, and at the
// bottom the seals and the documents allowed to download the XML, side by side. The first two
// groups are bound to the manifest; the last two feed child rows.
void TfrmMDFeCadastro::CriarTotalizadores() {
    auto* corpo =
        Pagina(pgMDFe, tbsTotalizadores, "tbsTotalizadores", QStringLiteral("Totalizadores"));
    QGroupBox* tot = Grupo(tbsTotalizadores, QStringLiteral("Totais de Fornecimentos"),
                           QStringLiteral("grpTotais"));
    auto* lt = new QHBoxLayout(tot);
    edValorMercadoria = Texto(tot, QStringLiteral("edValorMercadoria"));
    // Codes follow the positions, so KG carries 1 and TON carries 2, as their texts say.
    cbUnidade = Lista(
        tot, QStringLiteral("cbUnidade"),
        {QStringLiteral("0 - M3"), QStringLiteral("1 - KG "), QStringLiteral("2 - TON"),
         QStringLiteral("3 - UNIDADE"), QStringLiteral("4 - LITROS"), QStringLiteral("5 - MMBTU")});
    edPesoBruto = Texto(tot, QStringLiteral("edPesoBruto"));
    CampoRotulado(lt, QStringLiteral("Valor total da mercadoria transportada*"), edValorMercadoria,
                  1);
    CampoRotulado(lt,
                  QString::fromUtf8("Cód. Unidade de medida Peso Bruto da Carga / Marcadoria "
                                    "Transportada*"),
                  cbUnidade, 1);
    CampoRotulado(lt, QStringLiteral("Peso Bruto Total da Carga / Mercadoria Transportada*"),
                  edPesoBruto, 1);
    corpo->addWidget(tot);

    QGroupBox* prod = Grupo(tbsTotalizadores, QStringLiteral("Produto Predominante"),
                            QStringLiteral("grpProduto"));
    auto* lp = new QVBoxLayout(prod);
    QStringList tipos;
    QList<QVariant> ids;
    // Reads the cargo types by code from 0 until a text comes back empty, since no count is asked
    // for. The codes must be contiguous: if 0 to 2 have texts and 3 is empty, the list has three
    // items even if 4 has one. The loop ends only because some code gives an empty text.
    for (int i = 0;; ++i) {
        const QString t = TiposCargaMDFe().Texto(i);
        if (t.isEmpty())
            break;
        tipos.append(t);
        ids.append(i);
    }
    cbTipoCarga = Lista(prod, QStringLiteral("cbTipoCarga"), tipos, ids);
    // The two postal code editors are made under prod because their own groups do not exist yet.
    // Laying them out in those groups further down makes Qt move them to the new parent.
    Textos(prod, {{&edProduto, "edProduto", 100},
                  {&edEAN, "edEAN", 15},
                  {&edNCM, "edNCM", 15},
                  {&edCEPCarregamento, "edCEPCarregamento", 10},
                  {&edCEPDescarregamento, "edCEPDescarregamento", 10}});
    Linha(lp, {{"Tipo da Carga", cbTipoCarga, 1},
               {"Descrição", edProduto, 2},
               {"EAN", edEAN, 1},
               {"NCM", edNCM, 1}});
    // An empty row, used to place two group boxes side by side with equal widths.
    QHBoxLayout* p2 = Linha(lp);
    QGroupBox* carr =
        Grupo(prod, QStringLiteral("Local de Carregamento"), QStringLiteral("grpCEPCarregamento"));
    auto* lcc = new QHBoxLayout(carr);
    CampoRotulado(lcc, QStringLiteral("CEP"), edCEPCarregamento, 1);
    QGroupBox* desc = Grupo(prod, QStringLiteral("Local de Descarregamento"),
                            QStringLiteral("grpCEPDescarregamento"));
    auto* lcd = new QHBoxLayout(desc);
    CampoRotulado(lcd, QStringLiteral("CEP"), edCEPDescarregamento, 1);
    p2->addWidget(carr, 1);
    p2->addWidget(desc, 1);
    corpo->addWidget(prod);

    auto* baixo = new QHBoxLayout;
    corpo->addLayout(baixo, 1);
    QGroupBox* lacres =
        Grupo(tbsTotalizadores, QStringLiteral("Lacres"), QStringLiteral("grpLacres"));
    auto* ll = new QVBoxLayout(lacres);
    edLacre = Texto(lacres, QStringLiteral("edLacre"), 50);
    btExcluirLacre = BotaoExcluir(lacres, "btExcluirLacre", G::mdLacres);
    btIncluirLacre = Botao(lacres, QStringLiteral("Incluir"), QStringLiteral("btIncluirLacre"),
                           &TfrmMDFeCadastro::IncluirLacre);
    Linha(ll, {{"Nº Lacre", edLacre, 1}, {nullptr, btExcluirLacre}, {nullptr, btIncluirLacre}});
    grdLacres = Grade(G::mdLacres, lacres, QStringLiteral("grdLacres"), {{"LACRE", "Lacre", 200}});
    ll->addWidget(grdLacres, 1);
    baixo->addWidget(lacres, 1);

    QGroupBox* aut =
        Grupo(tbsTotalizadores, QStringLiteral("Autorizado para Download do XML do MDF-e"),
              QStringLiteral("grpAutorizados"));
    auto* la = new QVBoxLayout(aut);
    // The options and the editor are created under this group, which keeps their choice apart from
    // the CIOT and contractor pairs. They are laid out below in one row with the buttons, without
    // a label of their own.
    OpcoesDocumento(aut, "rbAutorizado", rbAutorizadoCPF, rbAutorizadoCNPJ, edAutorizado,
                    "edAutorizado");
    btExcluirAutorizado = BotaoExcluir(aut, "btExcluirAutorizado", G::mdAutorizados);
    btIncluirAutorizado =
        Botao(aut, QStringLiteral("Incluir"), QStringLiteral("btIncluirAutorizado"),
              &TfrmMDFeCadastro::IncluirAutorizado);
    QHBoxLayout* a1 = Linha(la);
    a1->addWidget(rbAutorizadoCPF);
    a1->addWidget(rbAutorizadoCNPJ);
    a1->addWidget(edAutorizado, 1);
    a1->addWidget(btExcluirAutorizado);
    a1->addWidget(btIncluirAutorizado);
    grdAutorizados = Grade(G::mdAutorizados, aut, QStringLiteral("grdAutorizados"),
                           {{"N_DOC", "CPF/CNPJ", 200}});
    la->addWidget(grdAutorizados, 1);
    baixo->addWidget(aut, 1);

    // Covers the totals and the product. The seal and the authorised document are not listed
    // because they are entries for child rows, put in by their Incluir buttons.
    Ligar({{edValorMercadoria, "TOTF_VLR_TOT_MERCADORIA", TTipoCampo::Moeda},
           {cbUnidade, "TOTF_COD_UNIDADE", TTipoCampo::Codigo},
           {edPesoBruto, "TOTF_PES_BRUTO", TTipoCampo::Moeda},
           {cbTipoCarga, "PRODPRED_TPCARGA", TTipoCampo::Codigo},
           {edProduto, "PRODPRED_XPROD", TTipoCampo::Texto},
           {edEAN, "PRODPRED_CEAN", TTipoCampo::Texto},
           {edNCM, "PRODPRED_NCM", TTipoCampo::Texto},
           {edCEPCarregamento, "PRODPRED_CEP_CARR", TTipoCampo::Texto},
           {edCEPDescarregamento, "PRODPRED_CEP_DESC", TTipoCampo::Texto}});
}

// Two free-text areas that share the page's height equally. A QPlainTextEdit has no maximum length
// to set, so nothing in this layout limits the size of the texts.
void TfrmMDFeCadastro::CriarInformacoes() {
    auto* corpo = Pagina(pgMDFe, tbsInformacoes, "tbsInformacoes",
                         QString::fromUtf8("Informações Adicionais"));
    edInfContribuinte = new QPlainTextEdit(tbsInformacoes);
    edInfContribuinte->setObjectName(QStringLiteral("edInfContribuinte"));
    edInfFisco = new QPlainTextEdit(tbsInformacoes);
    edInfFisco->setObjectName(QStringLiteral("edInfFisco"));
    auto* r1 = new QLabel(QString::fromUtf8("Informações adocionais Contribuinte"), tbsInformacoes);
    r1->setBuddy(edInfContribuinte);
    auto* r2 = new QLabel(QString::fromUtf8("Informações adicionais FISCO"), tbsInformacoes);
    r2->setBuddy(edInfFisco);
    corpo->addWidget(r1);
    corpo->addWidget(edInfContribuinte, 1);
    corpo->addWidget(r2);
    corpo->addWidget(edInfFisco, 1);
    // Memo is the type used for multi-line text, and these are the two fields bound with it.
    Ligar({{edInfContribuinte, "INF_ADIC_CONTRIBUINTE", TTipoCampo::Memo},
           {edInfFisco, "INF_ADIC_FISCO", TTipoCampo::Memo}});
}

}  // namespace transport
