// The CT-e list's layout: the grid's columns and colours, the events page with its fields,
// buttons and grids, and the commands on the bar and the menus.
#include "transport/cte/telas/ui/frm_cte_manutencao.h"

#include "framework/forms/ui/cores_situacao_lista.h"
#include "platform/ui/grade_dados.h"
#include "transport/cte/emission/store/dados_emissao_cte.h"

#include <QAction>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace transport {

namespace {

using F = TfrmCTeManutencao;

// The rows' colours by situation (an open CT-e keeps the grid's own).
const framework::TCorSituacao kCores[] = {{"E", QColor(0, 128, 0), nullptr},
                                          {"C", QColor(200, 0, 0), nullptr},
                                          {"D", QColor(128, 0, 128), nullptr}};

// The read-only fields of the events page, in their order on the row: the member, its name,
// its label, its fixed width (0: none) and its least width (0: none).
struct TCampoEvento {
    // A pointer to a data member of the form: ConstruirEventos creates the field and stores it
    // through this->*c.Campo, so one loop fills all the fields of the table.
    QLineEdit* F::*Campo;
    const char* Nome;
    const char* Rotulo;
    int Largura;
    int Minima;
};
// Rotulo is read as UTF-8 because of its accents, while Nome is read as Latin-1, so the names have
// to stay plain ASCII.
const TCampoEvento kCamposEvento[] = {
    {&F::edEventoNumero, "edEventoNumero", "Número :", 100, 0},
    {&F::edEventoSerie, "edEventoSerie", "Série :", 50, 0},
    {&F::edEventoChave, "edEventoChave", "Chave de acesso :", 0, 440},
};

// The event buttons in their order: the member, its name, caption, hint ("tooltip|status tip")
// and what it runs.
struct TBotaoEvento {
    QPushButton* F::*Botao;
    const char* Nome;
    const char* Texto;
    const char* Dica;
    void (F::*Clique)();
};
// Each Dica needs its '|': without one the whole text becomes the tooltip and the status tip comes
// out empty.
const TBotaoEvento kBotoesEvento[] = {
    {&F::btnEventoSalvar, "btnEventoSalvar", "Salvar XML",
     "Salvar XML|Salva o arquivo XML do evento fiscal selecionado.", &F::btnEventoSalvarClick},
    {&F::btnEventoImprimir, "btnEventoImprimir", "Imprimir",
     "Imprimir evento|Envia o documento do evento selecionado para impressão.",
     &F::btnEventoImprimirClick},
    {&F::btnEventoEnviarEmail, "btnEventoEnviarEmail", "Enviar",
     "Enviar evento|Prepara o envio do evento selecionado por e-mail.",
     &F::btnEventoEnviarEmailClick},
    {&F::btnEventoSalvarPDF, "btnEventoSalvarPDF", "Salvar PDF",
     "Salvar PDF|Salva a representação do evento selecionado em PDF.", &F::btnEventoSalvarPDFClick},
    {&F::btnEventoVisualizar, "btnEventoVisualizar", "Visualizar",
     "Visualizar evento|Abre a prévia do evento fiscal selecionado.", &F::btnEventoVisualizarClick},
};

// The list's own commands in the order they are made: the member, the command (its texts and
// enabling flag) and what its button runs.
struct TComandoLista {
    QAction* F::*Acao;
    TComandoCTe Comando;
    void (F::*Clique)();
};
// An entry here gets its action, its enabled state and its handler from the loops over this table.
// Its place on the bar or in a menu is set separately in ConstruirComandos, so a new entry also
// has to be inserted there to be seen.
const TComandoLista kComandos[] = {
    {&F::cad_Clonar, TComandoCTe::Clonar, &F::ClonarClick},
    {&F::btnEnviarCTe, TComandoCTe::Enviar, &F::EnviarClick},
    {&F::btnCancelarCTe, TComandoCTe::Cancelar, &F::CancelarClick},
    {&F::btnCartaCorrecao, TComandoCTe::CartaCorrecao, &F::CartaCorrecaoClick},
    {&F::btnVisualizarCTe, TComandoCTe::Visualizar, &F::BtnVisualizarCTeClick},
    {&F::btnImprimirCTe, TComandoCTe::Imprimir, &F::BtnImprimirCTeClick},
    {&F::btnGerarPDF, TComandoCTe::GerarPDF, &F::BtnCteArquivoPDFClick},
    {&F::btnGerarXML, TComandoCTe::GerarXML, &F::btnCTeSalvarClick},
    {&F::btnEnviarEmail, TComandoCTe::Email, &F::EnviarEmailClick},
    {&F::btnStatusServico, TComandoCTe::Status, &F::StatusServicoClick},
    {&F::btnConsultarSituacao, TComandoCTe::Consultar, &F::ConsultarSituacaoClick},
    {&F::btnCarregarXML, TComandoCTe::CarregarXML, &F::CarregarXMLClick},
    {&F::btnInutilizar, TComandoCTe::Inutilizar, &F::InutilizarClick},
    {&F::btnRelatorios, TComandoCTe::Relatorios, &F::RelatoriosClick},
};

// A hint's tooltip and status tip ("tooltip|status tip").
QString Dica(const char* texto, int parte) {
    // Part 0 is the text before the first '|'; any other part is all that follows it, further '|'
    // included. "Imprimir evento|Envia o documento..." gives "Imprimir evento" for 0 and "Envia o
    // documento..." for 1.
    const QString dica = QString::fromUtf8(texto);
    return parte == 0 ? dica.section(QLatin1Char('|'), 0, 0) : dica.section(QLatin1Char('|'), 1);
}

}  // namespace

// The order matters: the grid is set up first, then moved into the tabs, then the events page is
// built before the commands, because ConstruirComandos connects the buttons that ConstruirEventos
// creates. The grid's signals are connected last, when all they reach exists.
TfrmCTeManutencao::TfrmCTeManutencao(QWidget* parent) : framework::TfrmBasicaManutencao(parent) {
    setObjectName(QStringLiteral("frmCTeManutencao"));
    setWindowTitle(QStringLiteral("CT-e e CT-e OS"));
    gridDados->DefinirColunas({{"ID_CTE", QStringLiteral("Número"), 80},
                               {"ID_CTE_SERIE", QStringLiteral("Série"), 50},
                               {"DT_HORA_EMISSAO", QStringLiteral("Emissão"), 130},
                               {"ID_FINALIDADE_EMISSAO", QStringLiteral("Finalidade"), 190},
                               {"REMETENTE", QStringLiteral("Remetente"), 260},
                               {"AUT_DTHORA", QStringLiteral("Autorização"), 130},
                               {"AUT_CHAVE", QStringLiteral("Chave de Acesso"), 320},
                               {"AUT_PROTOCOLO", QStringLiteral("Protocolo"), 130}});
    DefinirSelecaoMultipla(true);
    // The hook gets a field's index, so the name is looked up in Lista at each call. A missing or
    // invalid date becomes one space, while the null string at the end leaves the other columns to
    // the grid's own text.
    gridDados->Modelo()->DefinirTextoCampo([this](int, int Campo, const QVariant& v) -> QString {
        const QString nome = Lista.FieldDef(Campo).name;
        if (nome == QLatin1String("AUT_DTHORA") || nome == QLatin1String("DT_HORA_EMISSAO"))
            return v.isNull() || !v.toDateTime().isValid()
                       ? QStringLiteral(" ")
                       : v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        if (nome == QLatin1String("ID_FINALIDADE_EMISSAO")) {
            // The stored code is turned into its description, for example '2' into "CT-e de
            // Anulação de Valores". A code without a description shows a blank cell.
            const QString texto = TextoFinalidadeCTe(v);
            return texto.isEmpty() ? QStringLiteral(" ") : texto;
        }
        return QString();
    });
    // The rows are coloured by the value of ID_STATUS; a value missing from kCores, such as "A",
    // gets no colour of its own.
    framework::ColorirPorSituacao(*gridDados, Lista, QStringLiteral("ID_STATUS"), kCores);

    // The list page and the events page in the grid's place.
    pgCTe = new QTabWidget(this);
    pgCTe->setObjectName(QStringLiteral("pgCTe"));
    // The swap has to come before addTab: replaceWidget looks for the grid in this layout, and
    // addTab takes the grid out of it by giving it a new parent.
    if (QLayout* raiz = layout()) {
        raiz->replaceWidget(gridDados, pgCTe);
        if (auto* v = qobject_cast<QVBoxLayout*>(raiz))
            v->setStretchFactor(pgCTe, 1);
    }
    // This makes the list tab 0; ConstruirEventos adds the events page after it as tab 1.
    pgCTe->addTab(gridDados, QStringLiteral("CT-e e CT-e OS"));
    ConstruirEventos();
    ConstruirComandos();
    AdotarControleCadastro(
        std::make_unique<framework::TControleDaJanela<TfrmCTeManutencao>>(*this));
    connect(gridDados, &platform::ui::TGradeDados::registroFocado, this,
            [this] { RegistroAlterado(); });
    connect(gridDados, &platform::ui::TGradeDados::selecaoAlterada, this,
            [this] { AtualizarAcoes(); });
    // A double click goes through the edit action, so it obeys the same enabled state as the
    // button and does nothing on a row that cannot be edited.
    connect(gridDados, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (cad_Editar->isEnabled())
            cad_Editar->trigger();
    });
}

TfrmCTeManutencao::~TfrmCTeManutencao() {
    // AtualizarAcoes tests this flag first, so a call made while the window is being taken down
    // returns before it touches the list or the actions.
    FDestruindo = true;
}

// Builds the page from top to bottom: the row of fields, the row of buttons, then the inner tabs,
// which take the remaining height. Qt's parent ownership frees the widgets; the form's members are
// plain pointers to them.
void TfrmCTeManutencao::ConstruirEventos() {
    auto* pagina = new QWidget(pgCTe);
    pagina->setObjectName(QStringLiteral("tbsEventos"));
    auto* v = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(QStringLiteral("Conhecimento Eletrônico"), pagina);
    auto* g = new QGridLayout(grupo);
    for (const TCampoEvento& c : kCamposEvento) {
        auto* e = new QLineEdit(grupo);
        e->setObjectName(QString::fromLatin1(c.Nome));
        e->setReadOnly(true);
        if (c.Largura > 0)
            e->setFixedWidth(c.Largura);
        if (c.Minima > 0)
            e->setMinimumWidth(c.Minima);
        this->*c.Campo = e;
    }
    // Each field takes two columns, label then field: labels land in 0, 2 and 4 and fields in 1, 3
    // and 5. The counter ends at 6, an empty column whose stretch keeps the fields to the left.
    int coluna = 0;
    for (const TCampoEvento& c : kCamposEvento) {
        g->addWidget(new QLabel(QString::fromUtf8(c.Rotulo), grupo), 0, coluna++);
        g->addWidget(this->*c.Campo, 0, coluna++);
    }
    g->setColumnStretch(coluna, 1);
    v->addWidget(grupo);

    auto* botoes = new QHBoxLayout;
    for (const TBotaoEvento& c : kBotoesEvento) {
        auto* b = new QPushButton(QString::fromUtf8(c.Texto), pagina);
        b->setObjectName(QString::fromLatin1(c.Nome));
        // In a dialog an auto-default button would take the Enter key.
        b->setAutoDefault(false);
        b->setEnabled(false);
        b->setToolTip(Dica(c.Dica, 0));
        b->setStatusTip(Dica(c.Dica, 1));
        // The accessible name is the tooltip, which says more than the caption: "Enviar evento"
        // instead of "Enviar".
        b->setAccessibleName(Dica(c.Dica, 0));
        botoes->addWidget(b);
        this->*c.Botao = b;
    }
    botoes->addStretch(1);
    v->addLayout(botoes);

    auto* sub = new QTabWidget(pagina);
    sub->setObjectName(QStringLiteral("pgEventos"));
    gridEventos = new platform::ui::TGradeDados(qryEventos, sub);
    gridEventos->setObjectName(QStringLiteral("gridEventos"));
    gridEventos->DefinirColunas({{"DESCRICAO", QStringLiteral("Descrição"), 180},
                                 {"SEQUENCIA", QStringLiteral("Sequencia"), 70},
                                 {"DTHR_EVENTO", QStringLiteral("Data/Hora Evento"), 140},
                                 {"DTHR_PROTOCOLO", QStringLiteral("Data/Hora Protocolo"), 140},
                                 {"NUMERO_PROTOCOLO", QStringLiteral("Núm.Protocolo"), 130},
                                 {"STATUS", QStringLiteral("Status"), 60},
                                 {"MOTIVO", QStringLiteral("Motivo"), 300}});
    sub->addTab(gridEventos, QStringLiteral("Eventos"));
    memEventoObservacao = new QPlainTextEdit(sub);
    memEventoObservacao->setObjectName(QStringLiteral("memEventoObservacao"));
    memEventoObservacao->setReadOnly(true);
    sub->addTab(memEventoObservacao, QStringLiteral("Informações"));
    v->addWidget(sub, 1);
    pgCTe->addTab(pagina, QStringLiteral("Eventos do CT-e"));
    // The text beside the grid follows the focused event. With no open query, no row or no
    // OBSERVACAO field it is set to an empty string, so the text of the event shown before does
    // not linger.
    connect(gridEventos, &platform::ui::TGradeDados::registroFocado, this, [this] {
        const bool eventos = qryEventos.Active() && !qryEventos.IsEmpty();
        memEventoObservacao->setPlainText(
            eventos && qryEventos.RecNo() >= 0 &&
                    qryEventos.FieldIndex(QStringLiteral("OBSERVACAO")) >= 0
                ? qryEventos.Value(QStringLiteral("OBSERVACAO")).toString()
                : QString());
    });
}

void TfrmCTeManutencao::ConstruirComandos() {
    for (const TComandoLista& c : kComandos) {
        // The same record gives the texts here and, in AtualizarAcoes, the flag that enables the
        // action.
        const TBotaoComandoCTe& b = BotaoComandoCTe(c.Comando);
        auto* a = new QAction(QString::fromUtf8(b.Texto), this);
        a->setObjectName(QString::fromLatin1(b.Nome));
        a->setToolTip(Dica(b.Dica, 0));
        a->setStatusTip(Dica(b.Dica, 1));
        // Actions start disabled and wait for AtualizarAcoes to decide from the current row.
        a->setEnabled(false);
        this->*c.Acao = a;
    }

    // The command bar: after the base's record commands the copy and the fiscal commands;
    // "Marcar Tudo" and "Exportar" stay last. The DACTE and XML outputs join them with their
    // own handlers.
    QAction* antes = cad_MarcarTudo;
    // Each insertion goes directly before "Marcar Tudo", so the actions end up in the order of
    // these calls.
    BarraFerramenta->insertAction(antes, cad_Clonar);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnEnviarCTe, btnCancelarCTe, btnCartaCorrecao, btnEnviarEmail})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnVisualizarCTe, btnImprimirCTe, btnGerarPDF, btnGerarXML})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);
    for (QAction* a : {btnConsultarSituacao, btnStatusServico})
        BarraFerramenta->insertAction(antes, a);
    BarraFerramenta->insertSeparator(antes);

    // Finds the action that follows cad_Atualizar, so the four commands go right after it. If it
    // is the last one or is not in the menu, depoisAtualizar stays null and insertAction appends
    // at the end.
    const QList<QAction*> manutencao = men_Manutencao->actions();
    QAction* depoisAtualizar = nullptr;
    for (int i = 0; i < manutencao.size(); ++i)
        if (manutencao[i] == cad_Atualizar && i + 1 < manutencao.size())
            depoisAtualizar = manutencao[i + 1];
    for (QAction* a : {btnEnviarCTe, btnCancelarCTe, btnVisualizarCTe, btnImprimirCTe})
        men_Manutencao->insertAction(depoisAtualizar, a);
    // The first entry is taken before anything is inserted, so the five commands and their
    // separator land above the entries the menu already had. In an empty menu the null anchor
    // means append.
    const QList<QAction*> exportacoes = men_Utilitario->actions();
    QAction* primeiraExportacao = exportacoes.isEmpty() ? nullptr : exportacoes.first();
    for (QAction* a :
         {btnStatusServico, btnInutilizar, btnConsultarSituacao, btnCarregarXML, btnEnviarEmail})
        men_Utilitario->insertAction(primeiraExportacao, a);
    men_Utilitario->insertSeparator(primeiraExportacao);
    men_Relatorios = MainMenu->addMenu(QStringLiteral("Relatórios"));
    men_Relatorios->setObjectName(QStringLiteral("men_Relatorios"));
    men_Relatorios->addAction(btnRelatorios);

    // Every command's failure reaches the message service; the wait window never stays open.
    for (const TComandoLista& c : kComandos)
        LigarComando(this->*c.Acao, [this, f = c.Clique] { (this->*f)(); });
    // The event buttons' failures reach the message service as well.
    for (const TBotaoEvento& c : kBotoesEvento)
        connect(this->*c.Botao, &QPushButton::clicked, this,
                [this, f = c.Clique] { Tentar([this, f] { (this->*f)(); }); });
}

// Sets the state of all the commands from the current row and the size of the list. It returns
// early while cad_Clonar is still null, that is, before ConstruirComandos has made the actions.
void TfrmCTeManutencao::AtualizarAcoes() {
    if (FDestruindo || !cad_Clonar)
        return;
    // A closed list counts as empty. An empty list still allows commands that need no row, such as
    // the service status.
    const int registros = Lista.Active() ? Lista.RecordCount() : 0;
    const TAcoesListaCTe a = AcoesListaCTe(LinhaAtual(), registros);
    AtualizarAcoesCadastro(a.Novo, a.Editar, a.Excluir);
    // While the editor or a tab covers the list, these commands are all off, whatever the row
    // would allow.
    const bool livre = !CadastroExibido();
    for (const TComandoLista& c : kComandos)
        (this->*c.Acao)->setEnabled(livre && a.*BotaoComandoCTe(c.Comando).Habilitado);
}

}  // namespace transport
