/*
 * Runs the workshop order editor: one tab for the order's head and vehicle and four tabs of item
 * lines. Carregar reads the order into FOriginal, fills the memory tables and widgets from it and
 * sets the mode; Salvar goes the other way, from widgets through the tables to a draft, which is
 * validated and then stored. The item grids work directly on their memory tables, while most head
 * fields reach theirs in LerCabecalho. An array index from 0 to 3 ties together a section's page,
 * grid, table, catalogue and buttons. Carregar has to run before the screen can be used or saved.
 */
#include "serviceorders/workshop/ui/frm_ordem_servico_cadastro.h"

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "invoicing/clientes/store/lista_clientes.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data_hora.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/fra_seletor_produto.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/vehicles/ui/acoes_catalogo.h"
#include "registrations/vehicles/ui/frm_carro_busca.h"
#include "registrations/vehicles/ui/frm_carro_manutencao.h"
#include "serviceorders/general/store/catalogos_os_geral.h"
#include "serviceorders/workshop/core/ficha_os_mecanica.h"
#include "serviceorders/workshop/core/gravacao_os_mecanica.h"
#include "serviceorders/workshop/store/consultas_ficha_mecanica_firedac.h"
#include "serviceorders/workshop/store/gravacao_os_mecanica_firedac.h"
#include "serviceorders/workshop/store/tabelas_ficha_os_mecanica.h"
#include "serviceorders/workshop/ui/grade_itens_os_mecanica.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace serviceorders {

namespace msg = mensagens_ficha_os_mecanica;
using platform::base::Currency;
using platform::db::MemoryTable;
using products::TTipoProdutoBusca;

namespace {

// Counted in QString units after the text is put in upper case.
constexpr int kLimiteObservacao = 450;

// The four item pages, in section order.
struct TPaginaSecao {
    // Tab caption; the digit after "&" is its Alt shortcut.
    const char* Pagina;
    const char* Grade;
    const char* Tabela;
    const char* TituloProduto;
    // Restricts the product search of the section, both for typed text and for the actions beside
    // the grid.
    TTipoProdutoBusca Tipo;
    const char* Ajuda;
    const char* Pergunta;
    const char* Botao;
    const char* DicaCurta;
    const char* DicaLonga;
};

// The position here is the numeric value of TCategoriaItemOSMecanica and also the tab index minus
// 1, as the head is tab 0. Reordering the rows would attach the wrong table and search kind to a
// page.
const TPaginaSecao kPaginas[] = {
    {"&2 Itens", "gridItem", "DadosItens", "Produto", TTipoProdutoBusca::tpbSemRestricao,
     "Clique no grid e pressione seta abaixo para inserir um novo  item.",
     "Deseja remover o item selecionado?", "btnRemoverItem", "Remover item",
     "Remove da lista o registro de item selecionado."},
    {"&3 Serviços", "gridServico", "DadosServicos", "Serviço", TTipoProdutoBusca::tpbServicoProprio,
     "Clique no grid e pressione seta abaixo para inserir um novo serviço.",
     "Deseja remover o Serviço selecionado?", "btnRemoverServico", "Remover serviço",
     "Remove da lista o registro de serviço selecionado."},
    {"&4 Itens Terceiros", "gridItensTerceiro", "DadosItensTerceiros", "Produto",
     TTipoProdutoBusca::tpbProdutoTerceiro,
     "Clique no grid e pressione seta abaixo para inserir um novo item de terceiro.",
     "Deseja remover o item selecionado?", "btnRemoverItemTerceiros", "Remover item de terceiros",
     "Remove da lista o registro de item de terceiros selecionado."},
    {"&5 Serviços Terceiros", "gridServicoTerceiro", "DadosServicosTerceiros", "Serviço",
     TTipoProdutoBusca::tpbServicoTerceiro,
     "Clique no grid e pressione seta abaixo para inserir um novo serviço de terceiro.",
     "Deseja remover o Serviço selecionado?", "btnRemoverServicoTerceiros",
     "Remover serviço de terceiros",
     "Remove da lista o registro de serviço de terceiros selecionado."},
};

// Literals with accents must come through here; fromLatin1 is used for the plain ASCII object
// names.
QString U(const char* t) {
    return QString::fromUtf8(t);
}

// The function-local static is built on first use, so setting it early does not depend on
// initialization order. One value serves all editors of the process, and while it is empty the
// real search dialog is used.
TfrmOrdemServicoCadastro::TSelecaoPlaca& SelecaoPlaca() {
    static TfrmOrdemServicoCadastro::TSelecaoPlaca f;
    return f;
}
TfrmOrdemServicoCadastro::TSelecaoProduto& SelecaoProduto() {
    static TfrmOrdemServicoCadastro::TSelecaoProduto f;
    return f;
}
// While empty, Salvar asks through the login form instead.
std::function<bool()>& ConfirmacaoSupervisor() {
    static std::function<bool()> f;
    return f;
}
TfrmOrdemServicoCadastro::TAbrirRegistro& AberturaRegistro() {
    static TfrmOrdemServicoCadastro::TAbrirRegistro f;
    return f;
}

// Opens a mechanic or vehicle record, through the replacement function if one is set. Without a
// main window there is nowhere to put the tab and the call does nothing. A Registro other than
// "btnMecanico" is treated as a vehicle, whose key is the plate; an invalid or empty key is what
// the "new" actions pass.
void AbrirRegistro(const QString& Registro, const QVariant& Chave) {
    if (AberturaRegistro()) {
        AberturaRegistro()(Registro, Chave);
        return;
    }
    QWidget* janela = framework::JanelaPrincipal();
    if (!janela)
        return;
    if (Registro == QLatin1String("btnMecanico"))
        framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<
            registrations::TfrmMecanicoManutencaoAba>(janela, Registro, Chave);
    else
        registrations::TfrmCarroManutencaoAba::AbrirPeloSeletor(janela, Chave.toString());
}

// Dates of 0 or below mean "no date" and become an invalid QDateTime.
QDateTime Momento(TDateTime d) {
    return d > 0 ? platform::base::TDateTimeToDateTime(d) : QDateTime();
}

// An empty editor gives a null value, so the column is cleared rather than given a zero date.
QVariant Data(const platform::ui::TEditorDataHora* e) {
    return e->Vazio() ? QVariant() : QVariant(e->DataHora());
}

}  // namespace

// Replaces the plate search for all open and future editors; passing an empty function brings the
// standard dialog back.
void TfrmOrdemServicoCadastro::DefinirSelecaoPlaca(TSelecaoPlaca Selecionar) {
    SelecaoPlaca() = std::move(Selecionar);
}
void TfrmOrdemServicoCadastro::DefinirSelecaoProduto(TSelecaoProduto Selecionar) {
    SelecaoProduto() = std::move(Selecionar);
}
// The function's result counts as the supervisor's answer: false stops the save.
void TfrmOrdemServicoCadastro::DefinirConfirmacaoSupervisor(std::function<bool()> Confirmar) {
    ConfirmacaoSupervisor() = std::move(Confirmar);
}
void TfrmOrdemServicoCadastro::DefinirAberturaRegistro(TAbrirRegistro Abrir) {
    AberturaRegistro() = std::move(Abrir);
}

// Builds the widgets and connects them, but reads no data; tables, lists and actions are attached
// in Carregar.
TfrmOrdemServicoCadastro::TfrmOrdemServicoCadastro(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaCadastroAba(parent), FDefinicao(Definicao) {
    setObjectName(QStringLiteral("frmOrdemServicoCadastro"));
    // The plate and the notes are put in upper case by their own handlers below.
    SetTudoMaisculo(false);
    lbDescTela->setText(QString::fromUtf8("Ordem de Serviço"));
    auto* raiz = new QVBoxLayout(tbsDados);
    raiz->setContentsMargins(0, 0, 0, 0);
    pgOrdem = new QTabWidget(tbsDados);
    pgOrdem->setObjectName(QStringLiteral("pgOrdem"));
    raiz->addWidget(pgOrdem);

    auto* pagina = new QWidget(pgOrdem);
    pagina->setObjectName(QStringLiteral("tbsOrdemServico"));
    auto* pl = new QVBoxLayout(pagina);
    auto* dados = new QGroupBox(U("Dados da ordem de serviço"), pagina);
    auto* fl = new QFormLayout(dados);
    REQUISICAO = new QLineEdit(dados);
    REQUISICAO->setObjectName(QStringLiteral("REQUISICAO"));
    REQUISICAO->setMaxLength(20);
    // Lets eventFilter see key presses before the line edit inserts them.
    REQUISICAO->installEventFilter(this);
    fl->addRow(U("Número da Requisição"), REQUISICAO);
    // Takes the member pointer by reference, so creating the editor also sets the field. Only the
    // entry date is enabled; OrdemDaTela takes the other three from the original.
    const auto data = [&](platform::ui::TEditorDataHora*& e, const char* nome, const char* rotulo,
                          bool habilitado) {
        e = new platform::ui::TEditorDataHora(dados);
        e->setObjectName(QString::fromLatin1(nome));
        e->setEnabled(habilitado);
        fl->addRow(U(rotulo), e);
    };
    data(DT_ENTRADA, "DT_ENTRADA", "Data entrada *", true);
    SeletorCliente = new registrations::TfraSeletorCliente(dados);
    SeletorCliente->setObjectName(QStringLiteral("SeletorCliente"));
    fl->addRow(U("Cliente *"), SeletorCliente);
    auto* mecanico = new QHBoxLayout;
    ID_MECANICO = new QComboBox(dados);
    ID_MECANICO->setObjectName(QStringLiteral("ID_MECANICO"));
    mecanico->addWidget(ID_MECANICO, 1);
    AcoesMecanico =
        registrations::NovasAcoesCatalogo(dados, QStringLiteral("AcoesMecanico"), U("mecânico"));
    mecanico->addWidget(AcoesMecanico);
    fl->addRow(U("Mecânico responsável *"), mecanico);
    data(DT_CADASTRO, "DT_CADASTRO", "Data de Cadastro", false);
    data(DT_ENTREGA, "DT_ENTREGA", "Data da Entrega", false);
    data(DT_FECHAMENTO, "DT_FECHAMENTO", "Data do Fechamento", false);
    pl->addWidget(dados);

    auto* carro = new QGroupBox(QStringLiteral("Carro"), pagina);
    auto* cl = new QFormLayout(carro);
    auto* placa = new QHBoxLayout;
    PLACA = new QLineEdit(carro);
    PLACA->setObjectName(QStringLiteral("PLACA"));
    PLACA->setMaxLength(10);
    placa->addWidget(PLACA);
    AcoesVeiculo =
        registrations::NovasAcoesCatalogo(carro, QStringLiteral("AcoesVeiculo"), U("veículo"));
    AcoesVeiculo->btBuscar->setToolTip(U("Buscar veículo pela placa"));
    AcoesVeiculo->btBuscar->setStatusTip(
        U("Abre a pesquisa de veículo pela placa para preencher este campo."));
    placa->addWidget(AcoesVeiculo);
    pnlCarroDescricao = new QLabel(QStringLiteral("..."), carro);
    pnlCarroDescricao->setObjectName(QStringLiteral("pnlCarroDescricao"));
    placa->addWidget(pnlCarroDescricao, 1);
    cl->addRow(QStringLiteral("Carro *"), placa);
    QUILOMETRAGEM = new QSpinBox(carro);
    QUILOMETRAGEM->setObjectName(QStringLiteral("QUILOMETRAGEM"));
    // A QSpinBox stops at 99 by default and clamps setValue, so without a range a loaded 120000
    // would show as 99.
    QUILOMETRAGEM->setRange(0, 99999999);
    cl->addRow(QStringLiteral("Quilometragem"), QUILOMETRAGEM);
    COMBUSTIVEL = new QSpinBox(carro);
    COMBUSTIVEL->setObjectName(QStringLiteral("COMBUSTIVEL"));
    COMBUSTIVEL->setRange(0, 999999);
    cl->addRow(U("Combustível"), COMBUSTIVEL);
    pl->addWidget(carro);

    auto* obs = new QGroupBox(U("Observações"), pagina);
    auto* ol = new QVBoxLayout(obs);
    OBSERVACAO = new QPlainTextEdit(obs);
    OBSERVACAO->setObjectName(QStringLiteral("OBSERVACAO"));
    // Tab leaves the notes instead of typing a tab character.
    OBSERVACAO->setTabChangesFocus(true);
    OBSERVACAO->setMaximumHeight(80);
    ol->addWidget(OBSERVACAO);
    pl->addWidget(obs, 1);
    pgOrdem->addTab(pagina, U("&1  Ordem Serviço"));

    // Builds the four item pages in the order of kPaginas, which makes section s the tab s + 1.
    for (size_t s = 0; s < 4; ++s) {
        const TPaginaSecao& p = kPaginas[s];
        auto* w = new QWidget(pgOrdem);
        auto* l = new QVBoxLayout(w);
        auto* grade = new TGradeItensOSMecanica(U(p.TituloProduto), w);
        grade->setObjectName(QString::fromLatin1(p.Grade));
        l->addWidget(grade, 1);
        auto* rodape = new QHBoxLayout;
        Ajudas[s] = new QLabel(U(p.Ajuda), w);
        rodape->addWidget(Ajudas[s], 1);
        auto* remover = new QPushButton(QStringLiteral("Remover item"), w);
        remover->setObjectName(QString::fromLatin1(p.Botao));
        remover->setToolTip(U(p.DicaCurta));
        remover->setStatusTip(U(p.DicaLonga));
        rodape->addWidget(remover);
        auto* acoes = new products::TfraAcoesProdutoGrade(w);
        rodape->addWidget(acoes);
        l->addLayout(rodape);
        pgOrdem->addTab(w, U(p.Pagina));
        Grades[s] = grade;
        BotoesRemover[s] = remover;
        AcoesProduto[s] = acoes;
        // Copied into the handlers, because s changes with the loop and is gone when they run.
        const auto secao = TCategoriaItemOSMecanica(s);
        connect(remover, &QPushButton::clicked, this, [this, secao] { RemoverItem(secao); });
        // An empty result accepts the text. The message is shown here and the same text is
        // returned, so the grid learns that the entry was refused.
        grade->ProdutoDigitado = [this, secao](const QString& t) {
            const QString erro = ValidarProduto(secao, t);
            if (!erro.isEmpty())
                framework::TMensagemControl::ShowErro(erro);
            return erro;
        };
        // Carries no section: PreencherProduto works on the page that is showing.
        grade->ProdutoEscolhido = [this](int c) { PreencherProduto(c); };
        grade->ItemAlterado = [acoes] { acoes->ItemAlterado(); };
    }

    // editingFinished comes on Enter and on loss of focus. The modified flag is cleared before
    // validating, because the error dialog takes the focus and could otherwise start the same
    // validation again. Text set by code does not count as modified and is not checked here.
    connect(PLACA, &QLineEdit::editingFinished, this, [this] {
        if (PLACA->isModified()) {
            PLACA->setModified(false);
            if (!PLACAPropertiesValidate(PLACA->text()))
                PLACA->setFocus();
        }
    });
    // textEdited is not emitted by setText, so the correction does not call this handler again.
    connect(PLACA, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int cursor = PLACA->cursorPosition();
        if (t != t.toUpper()) {
            PLACA->setText(t.toUpper());
            // setText clears the modified flag and moves the cursor. Without setting the flag
            // again, editingFinished would skip validation of a plate typed in lower case.
            PLACA->setModified(true);
            PLACA->setCursorPosition(cursor);
        }
        if (t.isEmpty())
            PLACAPropertiesEditValueChanged();
    });
    // setPlainText emits textChanged again; the second pass finds the text already in upper case
    // and within the limit, and stops. With 460 characters pasted, 450 stay and a cursor at 460
    // goes to 450.
    connect(OBSERVACAO, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = OBSERVACAO->toPlainText();
        const QString limite = t.toUpper().left(kLimiteObservacao);
        if (limite != t) {
            const int cursor = OBSERVACAO->textCursor().position();
            OBSERVACAO->setPlainText(limite);
            QTextCursor c = OBSERVACAO->textCursor();
            c.setPosition(qMin(cursor, int(limite.size())));
            OBSERVACAO->setTextCursor(c);
        }
    });
    // Connected after the pages are built; PreencherMecanicos blocks this signal, so its callers
    // refresh the actions themselves.
    connect(ID_MECANICO, &QComboBox::currentIndexChanged, this,
            [this] { AtualizarAcoesMecanico(); });
}

// Returning true swallows the key before REQUISICAO gets it; everything else goes on to the base
// class.
bool TfrmOrdemServicoCadastro::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Objeto == REQUISICAO && Evento->type() == QEvent::KeyPress) {
        bool descartar = false;
        REQUISICAOKeyPress(*static_cast<QKeyEvent*>(Evento), descartar);
        if (descartar)
            return true;
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

void TfrmOrdemServicoCadastro::REQUISICAOKeyPress(QKeyEvent& Tecla, bool& Descartar) const {
    // Keys that type nothing (arrows, Home, Tab moving the focus) are no characters and pass.
    const QString t = Tecla.text();
    // Tab carries the one-character text "\t", so it has to be exempted by key. Keys with empty
    // text pass by the size test, and a single character is put to CaracterRequisicaoAceito.
    Descartar = t.size() == 1 && Tecla.key() != Qt::Key_Tab && Tecla.key() != Qt::Key_Backtab &&
                !CaracterRequisicaoAceito(t[0]);
}

// Loads an order, or starts a new one for a Codigo below 1. FOriginal is set first because all
// later steps read from it, and it stays unchanged as the basis for OrdemDaTela and for the
// comparison on saving.
void TfrmOrdemServicoCadastro::Carregar(int Codigo) {
    const TModoFichaOSMecanica modo =
        Codigo < 1 ? TModoFichaOSMecanica::Nova : TModoFichaOSMecanica::Edicao;
    if (modo == TModoFichaOSMecanica::Nova)
        FOriginal =
            NovaOSMecanica(platform::base::DateTimeToTDateTime(QDateTime::currentDateTime()));
    else
        FOriginal = CarregarOSMecanica(FDefinicao, Codigo);

    // Negative codes are brought to 0, the number of an order not yet stored.
    CriarCabecalhoOSMecanica(Cabecalho, FOriginal, Codigo < 1 ? 0 : Codigo);
    invoicing::CarregarListaClientes(Clientes, false);
    // The selector is bound to ID_CLIENTE of the head table, which is why LerCabecalho does not
    // copy the customer.
    SeletorCliente->ConfigurarCatalogo(
        &Cabecalho, QStringLiteral("ID_CLIENTE"), &Clientes,
        [this](QObject*) { invoicing::CarregarListaClientes(Clientes, false); }, {});
    // Must come before ExibirCabecalho, which fills the mechanic list from Mecanicos, and before
    // the grids receive their catalogues and units.
    CarregarListasFichaOSMecanica(FDefinicao, Unidades, Mecanicos, FCatalogos[0], FCatalogos[1],
                                  FCatalogos[2], FCatalogos[3]);
    ExibirCabecalho();
    CriarCarroOSMecanica(DadosCarro, FOriginal.Veiculo);
    PLACA->setText(FOriginal.Veiculo.Placa);
    // A loaded plate counts as untouched, so leaving the field without typing raises no error.
    PLACA->setModified(false);
    QUILOMETRAGEM->setValue(FOriginal.Veiculo.Quilometragem);
    COMBUSTIVEL->setValue(FOriginal.Veiculo.Combustivel);

    // The three functions are search, edit and new, in that order; searching just drops down the
    // list, which already holds the mechanics.
    AcoesMecanico->Configurar(
        QStringLiteral("btnMecanico"),
        [this] {
            if (ID_MECANICO->isEnabled() && ID_MECANICO->focusPolicy() != Qt::NoFocus) {
                ID_MECANICO->setFocus();
                ID_MECANICO->showPopup();
            }
        },
        [this] {
            // The blank entry gives 0, so there is nothing to open.
            const int codigo = ID_MECANICO->currentData().toInt();
            if (codigo >= 1)
                AbrirRegistro(QStringLiteral("btnMecanico"), codigo);
        },
        [] { AbrirRegistro(QStringLiteral("btnMecanico"), QVariant()); });
    // Needed even if the index did not change while loading, since then no signal has refreshed
    // the buttons.
    AtualizarAcoesMecanico();
    AcoesVeiculo->Configurar(
        QStringLiteral("btnCarroCadastro"), [this] { btCarroBuscaClick(); },
        [this] { AbrirCadastroVeiculo(true); }, [this] { AbrirCadastroVeiculo(false); });
    // Shows the description or "..." without an error message; complaining is left to
    // PLACAPropertiesValidate.
    AtualizarVeiculo(FOriginal.Veiculo.Placa);

    for (auto c : kCategoriasOSMecanica) {
        const size_t s = size_t(c);
        // The lines are filled before the grid is given the table. Grid and actions receive
        // pointers to members of this object, so both see the same rows.
        CriarItensOSMecanica(FItens[s], FOriginal.Secao(c));
        Grades[s]->Configurar(&FItens[s], &FCatalogos[s], &Unidades);
    }
    // Taken once the catalogues are loaded; AtualizarAoAtivarAba compares against it to decide on
    // a reload.
    FVersaoProdutos = products::VersaoCadastroProdutos();
    for (size_t s = 0; s < 4; ++s)
        AcoesProduto[s]->Configurar(
            &FItens[s], &FCatalogos[s], [this](QObject*) { RecarregarCatalogos(); },
            [this](int c) {
                // The product may have changed in the catalogue, so all four grids are redrawn,
                // not just the active one.
                PreencherProduto(c);
                for (TGradeItensOSMecanica* g : Grades)
                    g->Exibir();
            },
            kPaginas[s].Tipo);

    // The first mode only chose between a new and a stored order. This one also weighs the loaded
    // situation, which can make the order view-only.
    const TModoFichaOSMecanica final = ModoFichaOSMecanica(Codigo, FOriginal.Situacao);
    FConsulta = final == TModoFichaOSMecanica::Consulta;
    lbCodigo->setText(QString::number(FOriginal.Codigo));
    // The pages are disabled rather than the tab widget, so the user can still switch tabs when
    // viewing.
    for (int p = 0; p < pgOrdem->count(); ++p)
        pgOrdem->widget(p)->setEnabled(!FConsulta);
    btConfirma->setVisible(!FConsulta);
    btCancela->setText(FConsulta ? QStringLiteral("Fechar") : QStringLiteral("Cancelar"));
    DefinirTitulo(TituloFichaOSMecanica(final), final != TModoFichaOSMecanica::Nova);
    pgOrdem->setCurrentIndex(0);
}

// Expects Mecanicos to be loaded. The vehicle and the customer are not shown from here.
void TfrmOrdemServicoCadastro::ExibirCabecalho() {
    REQUISICAO->setText(FOriginal.Requisicao);
    DT_ENTRADA->DefinirDataHora(Momento(FOriginal.Entrada));
    DT_CADASTRO->DefinirDataHora(Momento(FOriginal.Cadastro));
    DT_ENTREGA->DefinirDataHora(Momento(FOriginal.Entrega));
    DT_FECHAMENTO->DefinirDataHora(Momento(FOriginal.Fechamento));
    OBSERVACAO->setPlainText(FOriginal.Observacao);
    PreencherMecanicos();
    // A mechanic missing from the list gives -1 and falls back to the blank entry at 0; saving
    // then writes no mechanic.
    const int n = FOriginal.Mecanico > 0 ? ID_MECANICO->findData(FOriginal.Mecanico) : 0;
    ID_MECANICO->setCurrentIndex(n < 0 ? 0 : n);
}

// Rebuilds the list and keeps the chosen code if it is still there, otherwise selects the blank
// entry.
void TfrmOrdemServicoCadastro::PreencherMecanicos() {
    const QVariant atual = ID_MECANICO->currentData();
    // clear and addItem change the index; blocking the signal avoids refreshing the actions for
    // each passing state.
    const QSignalBlocker bloqueio(ID_MECANICO);
    ID_MECANICO->clear();
    ID_MECANICO->addItem(QString(), QVariant());
    const int c = Mecanicos.FieldIndex(QStringLiteral("ID_MECANICO"));
    const int d = Mecanicos.FieldIndex(QStringLiteral("DESCRICAO"));
    // A negative field index means the column is absent, and then only the blank entry is left.
    for (int n = 0; c >= 0 && d >= 0 && n < Mecanicos.RecordCount(); ++n)
        ID_MECANICO->addItem(Mecanicos.ValueAt(n, d).toString(), Mecanicos.ValueAt(n, c));
    const int n = atual.isValid() ? ID_MECANICO->findData(atual) : 0;
    ID_MECANICO->setCurrentIndex(n < 0 ? 0 : n);
}

// Copies the widgets into the one-row head and vehicle tables and posts both. The disabled dates
// are left out, as the user cannot change them.
void TfrmOrdemServicoCadastro::LerCabecalho() {
    Cabecalho.First();
    // The row may already be in edit, for instance with a customer not yet posted; going on with
    // that edit keeps the value.
    if (Cabecalho.State() == MemoryTable::RowState::Browse)
        Cabecalho.Edit();
    const QString requisicao = REQUISICAO->text();
    Cabecalho.SetValue(QStringLiteral("REQUISICAO"), requisicao);
    const QVariant mecanico = ID_MECANICO->currentData();
    // A code of 0 or no code is stored as null, not as mechanic 0.
    Cabecalho.SetValue(QStringLiteral("ID_MECANICO"), mecanico.toInt() > 0 ? mecanico : QVariant());
    Cabecalho.SetValue(QStringLiteral("DT_ENTRADA"), Data(DT_ENTRADA));
    Cabecalho.SetValue(QStringLiteral("OBSERVACAO"), OBSERVACAO->toPlainText());
    Cabecalho.Post();
    DadosCarro.First();
    DadosCarro.Edit();
    DadosCarro.SetValue(QStringLiteral("PLACA"), PLACA->text().trimmed());
    DadosCarro.SetValue(QStringLiteral("QUILOMETRAGEM"), QUILOMETRAGEM->value());
    DadosCarro.SetValue(QStringLiteral("COMBUSTIVEL"), COMBUSTIVEL->value());
    DadosCarro.Post();
}

// Builds the draft to save: widgets to tables first, then tables to a copy of FOriginal. The order
// of these two steps matters, as OSMecanicaDaTela reads only the tables for what was edited.
TRascunhoOSMecanica TfrmOrdemServicoCadastro::OrdemDaTela() {
    LerCabecalho();
    TRascunhoOSMecanica o = OSMecanicaDaTela(
        FOriginal, {Cabecalho, DadosCarro, {&FItens[0], &FItens[1], &FItens[2], &FItens[3]}});
    // The editor holds whole seconds; the original's milliseconds stay when the moment did not
    // change on screen.
    const auto mesmo = [](TDateTime tela, TDateTime original) {
        // With an original of 10:15:30.250 the screen gives 10:15:30.000; both fall in the same
        // second, so the original is returned and the date does not look changed. A cleared or
        // different date is taken from the screen.
        return tela > 0 && original > 0 &&
                       Momento(tela).toSecsSinceEpoch() == Momento(original).toSecsSinceEpoch()
                   ? original
                   : tela;
    };
    o.Entrada = mesmo(o.Entrada, FOriginal.Entrada);
    // Not editable here, so the original values are kept exactly.
    o.Cadastro = FOriginal.Cadastro;
    o.Entrega = FOriginal.Entrega;
    o.Fechamento = FOriginal.Fechamento;
    return o;
}

// Looks the plate up, shows its description and enables editing the vehicle only when it was
// found. "ABC-1234" is searched as "ABC1234"; a blank text skips the query and counts as not
// found.
bool TfrmOrdemServicoCadastro::AtualizarVeiculo(const QString& Placa) {
    QString descricao;
    const QString texto = Placa.trimmed();
    const bool achou =
        !texto.isEmpty() && DescricaoVeiculoPlaca(PlacaSemHifen(texto), descricao, FDefinicao);
    AcoesVeiculo->AtualizarAcoes(true, achou);
    pnlCarroDescricao->setText(achou ? descricao : QStringLiteral("..."));
    return achou;
}

// Returns false after showing the error, and the caller puts the focus back. An emptied field
// fails too, since a blank plate is never found.
bool TfrmOrdemServicoCadastro::PLACAPropertiesValidate(const QString& Placa) {
    if (AtualizarVeiculo(Placa))
        return true;
    framework::TMensagemControl::ShowErro(msg::kPlacaNaoCadastrada);
    return false;
}

// Reacts only to an empty field; while a plate is being typed, the last description stays until
// the validation.
void TfrmOrdemServicoCadastro::PLACAPropertiesEditValueChanged() {
    if (PLACA->text().isEmpty()) {
        pnlCarroDescricao->setText(QStringLiteral("..."));
        AcoesVeiculo->AtualizarAcoes(true, false);
    }
}

void TfrmOrdemServicoCadastro::btCarroBuscaClick() {
    QString placa;
    const bool escolhida = SelecaoPlaca() ? SelecaoPlaca()(this, placa)
                                          : registrations::TfrmCarroBusca::SelecionarPlaca(
                                                this, FDefinicao, placa, true);
    // A cancelled search leaves the plate as it was.
    if (!escolhida || placa.isEmpty())
        return;
    PLACA->setText(placa);
    // The chosen plate is looked up right here, so editingFinished need not validate it again.
    PLACA->setModified(false);
    AtualizarVeiculo(placa);
    PLACA->setFocus();
}

void TfrmOrdemServicoCadastro::AbrirCadastroVeiculo(bool Editar) {
    // For a new vehicle the key is an empty string, even if a plate is on screen.
    const QString placa = Editar ? PlacaSemHifen(PLACA->text().trimmed()).toUpper() : QString();
    AbrirRegistro(QStringLiteral("btnCarroCadastro"), placa);
}

void TfrmOrdemServicoCadastro::AtualizarAcoesMecanico() {
    AcoesMecanico->AtualizarAcoes(true, ID_MECANICO->currentData().toInt() > 0);
}

// Tab 3 gives section 2. On the head page it returns false and leaves Secao untouched.
bool TfrmOrdemServicoCadastro::SecaoAtiva(TCategoriaItemOSMecanica& Secao) const {
    const int p = pgOrdem->currentIndex();
    if (p < 1 || p > 4)
        return false;
    Secao = TCategoriaItemOSMecanica(p - 1);
    return true;
}

// Turns typed text into a product code for the current line and returns an error text, empty if
// accepted. The decision is made by ValidarProdutoOSMecanica; this method supplies the search, the
// choice among codes and the reading of the description.
QString TfrmOrdemServicoCadastro::ValidarProduto(TCategoriaItemOSMecanica Secao,
                                                 const QString& Texto) {
    const size_t s = size_t(Secao);
    const TTipoProdutoBusca tipo = kPaginas[s].Tipo;
    TLeiturasProdutoOSMecanica l;
    l.Procurar = [&](const QString& t) {
        // The procedure takes up to 60 characters; a longer text names no product.
        return t.size() > 60 ? QVector<int>() : ProcurarProdutosReferencia(t, tipo, FDefinicao);
    };
    // Limits the choice to the section's product kind; the replacement function, if set, receives
    // the same arguments as the dialog.
    l.Selecionar = [&](const QVector<int>& codigos, int& codigo) {
        return SelecaoProduto()
                   ? SelecaoProduto()(this, tipo, codigos, codigo)
                   : products::TfrmProdutoBusca::Selecionar(this, tipo, codigos, codigo);
    };
    l.LerDescricao = [&](int c, QString& d, bool& a) {
        return LerDescricaoProduto(c, d, a, FDefinicao);
    };
    const TValidacaoProdutoOSMecanica r = ValidarProdutoOSMecanica(Texto, l);
    if (!r.Valido)
        return r.Erro;
    MemoryTable& itens = FItens[s];
    // A line being inserted or edited takes the code directly, while a browsed one is opened
    // first. It stays open afterwards, which PreencherProduto relies on to fill in unit and price.
    // With no current row nothing is written.
    if (itens.State() != MemoryTable::RowState::Browse) {
        itens.SetValue(QStringLiteral("ID_PRODUTO"), r.Codigo);
    } else if (itens.RecNo() >= 0) {
        itens.Edit();
        itens.SetValue(QStringLiteral("ID_PRODUTO"), r.Codigo);
    }
    return {};
}

// Completes the active page's open line with the product's unit and price. It leaves the line
// alone on the head page, for a code of 0 or less, and when the product cannot be read.
void TfrmOrdemServicoCadastro::PreencherProduto(int Codigo) {
    // During a catalogue reload, a callback from a grid must not replace the price already on a
    // line.
    if (FAtualizandoProdutos)
        return;
    TCategoriaItemOSMecanica secao;
    if (!SecaoAtiva(secao) || Codigo <= 0)
        return;
    MemoryTable& itens = FItens[size_t(secao)];
    // Browsing a line must not change it; only an insert or edit in progress is filled.
    if (itens.State() == MemoryTable::RowState::Browse)
        return;
    QString unidade;
    Currency preco;
    if (!LerUnidadePrecoProduto(Codigo, unidade, preco, FDefinicao))
        return;
    itens.SetValue(QStringLiteral("ID_PRODUTO"), Codigo);
    itens.SetValue(QStringLiteral("ID_UNIDADE"), unidade);
    itens.SetValue(QStringLiteral("VL_UNITARIO"), QVariant::fromValue(preco));
    // Has to follow the new price: quantity 2 at 35.50 gives 71.00.
    CalcularTotalLinhaOSMecanica(itens);
    Grades[size_t(secao)]->ExibirLinha(itens.RecNo());
}

// Asks first, then removes the current line of the given section; an empty table is ignored.
void TfrmOrdemServicoCadastro::RemoverItem(TCategoriaItemOSMecanica Secao) {
    MemoryTable& itens = FItens[size_t(Secao)];
    if (itens.RecNo() < 0)
        return;
    const framework::TModalResult r = framework::TMensagemControl::ShowCaixa(
        U(kPaginas[size_t(Secao)].Pergunta), QStringLiteral("Remover"),
        framework::MB_PERGUNTA_NAO_PADRAO);
    if (r != framework::mrYes)
        return;
    // A line still being inserted was never posted, so cancelling removes it. An edited one is
    // posted first, so that Delete works on a settled row.
    if (itens.State() == MemoryTable::RowState::Insert) {
        itens.Cancel();
    } else {
        if (itens.State() != MemoryTable::RowState::Browse)
            itens.Post();
        itens.Delete();
    }
    Grades[size_t(Secao)]->Exibir();
    AcoesProduto[size_t(Secao)]->ItemAlterado();
}

// Reloads the four product catalogues and redraws the grids, with PreencherProduto switched off
// meanwhile.
void TfrmOrdemServicoCadastro::RecarregarCatalogos() {
    FAtualizandoProdutos = true;
    struct Limpar {
        bool& f;
        // The destructor clears the flag even if the reload throws; otherwise choosing a product
        // would stop filling lines.
        ~Limpar() { f = false; }
    } limpar{FAtualizandoProdutos};
    AtualizarCatalogosOSMecanica(FDefinicao, FCatalogos[0], FCatalogos[1], FCatalogos[2],
                                 FCatalogos[3]);
    // Reached only after a successful reload. If that throws, the old version stays and the next
    // activation tries again.
    FVersaoProdutos = products::VersaoCadastroProdutos();
    for (TGradeItensOSMecanica* g : Grades)
        g->Exibir();
}

// Brings in what other tabs may have changed: vehicle, customers, mechanics and products.
void TfrmOrdemServicoCadastro::AtualizarAoAtivarAba() {
    // Each step has its own try, so a failure is shown with its prefix and the following steps
    // still run.
    const auto passo = [this](const QString& prefixo, const std::function<void()>& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ExibirMensagem(prefixo + platform::db::ErrorText(e));
        }
    };
    passo(msg::kPrefixoVeiculo, [this] {
        // Before Carregar has filled the table there is no vehicle to refresh.
        if (DadosCarro.Active())
            AtualizarVeiculo(PLACA->text());
    });
    passo(msg::kPrefixoClientes, [this] { SeletorCliente->AtualizarLista(); });
    passo(msg::kPrefixoMecanicos, [this] {
        if (Mecanicos.Active()) {
            CarregarMecanicos(FDefinicao, Mecanicos);
            // Keeps the selection but sends no signal, so the actions are refreshed in the next
            // line.
            PreencherMecanicos();
            AtualizarAcoesMecanico();
        }
    });
    passo(msg::kPrefixoProdutos, [this] {
        // The catalogues are reloaded only when the product version has moved on.
        if (products::VersaoCadastroProdutos() != FVersaoProdutos)
            RecarregarCatalogos();
    });
}

// Validates and stores the order, returning true only once it is stored. Codigo is written only
// when the edit or insert returns normally; on false it keeps the caller's value.
bool TfrmOrdemServicoCadastro::Salvar(bool Permitido, int& Codigo) {
    if (!Permitido || FConsulta || FBloqueado)
        return false;
    // Also posts pending edits in the tables, so a line still open in a grid is included.
    const TRascunhoOSMecanica ordem = OrdemDaTela();
    const QStringList pendentes = ValidarOSMecanica(ordem);
    if (!pendentes.isEmpty()) {
        AvisarValidacao(msg::kPreenchaObrigatorios + QStringLiteral("\r\n") +
                        pendentes.join(QStringLiteral("\r\n")));
        return false;
    }
    bool supervisor = false;
    // Asked only once the required fields are complete, so the supervisor is not called for an
    // order that cannot be saved yet.
    if (ClienteComRestricao(ordem.Cliente, FDefinicao)) {
        framework::TMensagemControl::ShowAviso(QStringLiteral("Supervisor"),
                                               msg::kClienteRestricao);
        supervisor = ConfirmacaoSupervisor() ? ConfirmacaoSupervisor()()
                                             : framework::TfrmLogin::ConfirmarSupervisor(true);
        if (!supervisor)
            return false;
    }
    try {
        TRepositorioInclusaoOSMecanicaFireDAC repositorio(FDefinicao);
        // Code 0 means a new order, whose number comes from the insert. An edit passes the
        // original along with the new draft.
        if (ordem.Codigo != 0) {
            EditarOSMecanica(repositorio, FOriginal, ordem, Permitido, supervisor);
            Codigo = ordem.Codigo;
        } else {
            Codigo = IncluirOSMecanica(repositorio, ordem, Permitido, supervisor);
        }
        return true;
    } catch (const EInclusaoOSMecanicaIndeterminada& e) {
        // The outcome of the insert is unknown here, so a second try could store the order twice.
        // The flag makes Salvar return at once from now on, even if it is not called through the
        // button.
        FBloqueado = true;
        btConfirma->setEnabled(false);
        ExibirMensagem(e.Mensagem());
        framework::TMensagemControl::ShowAviso(msg::kTituloOrdem, e.Mensagem());
        return false;
    } catch (const platform::base::EErro& e) {
        // After these errors the editor stays usable, so the user can correct the order and save
        // again.
        framework::TMensagemControl::ShowAviso(msg::kTituloOrdem, e.Mensagem());
        return false;
    } catch (const std::exception& e) {
        framework::TMensagemControl::ShowAviso(msg::kTituloOrdem, platform::db::ErrorText(e));
        return false;
    }
}

}  // namespace serviceorders
