/*
 * Runs the receivables list window: filters titles, loads them in batches and hands the chosen one
 * to an editor, a settlement tab or a registered service. A filter becomes a condition with its
 * parameters, and each batch read is calculated before it is used. Inserting, editing and
 * cancelling go through one write flow, FFluxo, which ends confirmed, rejected or undetermined,
 * and an undetermined result is settled by reloading the list. Services, repository factory and
 * customer search live in process-wide statics that outlive a window. PrepararAbertura must run
 * before titles can be edited, because it creates the flow.
 */
#include "finance/receivables/ui/frm_conta_r_manutencao.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/lista_titulos_receber.h"
#include "finance/receivables/ui/baixa_titulo_receber.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/receivables/ui/painel_filtro_titulos.h"
#include "finance/receivables/ui/vinculo_rascunho.h"
#include "framework/cadastro/core/busca_cadastro.h"
#include "framework/common/core/basico.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/date_time.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/fxutil/formatadores.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/customers/store/consulta_clientes.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace finance {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;

namespace {

// The "Cliente" filter: one row per customer with its code, name, situation, CNPJ/CPF and
// address; the name is what the closed list shows and what typing searches (ignoring case).
void PreencherListaClientes(registrations::TLookupCodigo& Lista,
                            const platform::db::MemoryTable& Clientes) {
    auto* modelo = new QStandardItemModel(0, 5, &Lista);
    modelo->setHorizontalHeaderLabels({QString::fromUtf8("Código"), QStringLiteral("Nome"),
                                       QString::fromUtf8("Situação"), QStringLiteral("CNPJ/CPF"),
                                       QString::fromUtf8("Endereço")});
    const auto coluna = [&](const char* nome) { return Clientes.FieldIndex(QLatin1String(nome)); };
    const int codigo = coluna("CLI_IDCLIENTE"), nome = coluna("CLI_RAZAOSOCIAL"),
              situacao = coluna("SITUACAO"), documento = coluna("CLI_CNPJCPF"),
              endereco = coluna("ENDERECO");
    // A column absent from the table yields an empty cell, so one missing descriptive field
    // doesn't stop the list from filling.
    const auto texto = [&](int linha, int campo) {
        return campo < 0 ? QString() : Clientes.ValueAt(linha, campo).toString().trimmed();
    };
    // The key sits on item 1, the name, because a combo reads an item's data from its model
    // column, set to 1 below.
    const auto adicionar = [&](const QVariant& chave, const QStringList& textos) {
        QList<QStandardItem*> itens;
        for (const QString& t : textos)
            itens.append(new QStandardItem(t));
        itens[1]->setData(chave, Qt::UserRole);
        modelo->appendRow(itens);
    };
    // The blank first row carries a null key, which lets the user go back to having no customer
    // chosen.
    adicionar(QVariant(), {QString(), QString(), QString(), QString(), QString()});
    // The test on codigo is in the loop condition: without the code column no customer is added
    // and only the blank row remains.
    for (int i = 0; codigo >= 0 && i < Clientes.RecordCount(); ++i)
        adicionar(Clientes.ValueAt(i, codigo),
                  {texto(i, codigo), texto(i, nome), texto(i, situacao),
                   platform::fxutil::FormatarCPFouCNPJ(texto(i, documento)), texto(i, endereco)});
    auto* vista = new QTableView(&Lista);
    vista->verticalHeader()->hide();
    vista->setSelectionBehavior(QAbstractItemView::SelectRows);
    vista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vista->setMinimumWidth(820);
    // The combo deletes its previous model and view (both its children).
    Lista.setModel(modelo);
    Lista.setModelColumn(1);
    Lista.setView(vista);
    // Widths come after setView because the view receives its model there, and a header without
    // sections ignores them. The four fixed columns take 70 + 240 + 90 + 140 = 540, leaving about
    // 280 of the minimum 820 for the address, which stretches.
    vista->setColumnWidth(0, 70);
    vista->setColumnWidth(1, 240);
    vista->setColumnWidth(2, 90);
    vista->setColumnWidth(3, 140);
    vista->horizontalHeader()->setStretchLastSection(true);
}

// Built on first use and kept for the life of the process, so registration doesn't depend on the
// initialisation order of other sources.
TServicosContasReceber& Servicos() {
    static TServicosContasReceber s;
    return s;
}

std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>()>&
FabricaRepositorio() {
    static std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>()>
        f;
    return f;
}

std::function<int()>& PesquisaCliente() {
    static std::function<int()> f;
    return f;
}

// Gives a negative index when the table has no such field; callers that can meet that case test
// for it.
int Coluna(const platform::db::MemoryTable& t, const char* campo) {
    return t.FieldIndex(QLatin1String(campo));
}

}  // namespace

// Replaces the whole set: a second registration doesn't merge with the first, and a function left
// empty in it becomes unavailable.
void RegistrarServicosContasReceber(TServicosContasReceber s) {
    Servicos() = std::move(s);
}

const TServicosContasReceber& ServicosContasReceber() {
    return Servicos();
}

// The factory is called when a window is prepared, so windows already open keep the repository
// they have. An empty function brings back the default one.
void TfrmContaRManutencao::DefinirRepositorio(
    std::function<std::shared_ptr<framework::IRepositorioGravacaoCadastro<TTituloReceber>>()>
        Criar) {
    FabricaRepositorio() = std::move(Criar);
}

// Unlike the repository factory, this is consulted at each click, so it also affects windows that
// are already open.
void TfrmContaRManutencao::DefinirPesquisaCliente(std::function<int()> Pesquisa) {
    PesquisaCliente() = std::move(Pesquisa);
}

// The body of a destructor runs before the members are destroyed, so FFluxo and the tables still
// exist during this call.
TfrmContaRManutencao::~TfrmContaRManutencao() {
    AdotarControleCadastro(nullptr);
}

// The default repository takes the user's full name from the session, so the session must exist
// before the window opens. The same rights go to FPermissoes and to the flow.
void TfrmContaRManutencao::PrepararAbertura(framework::TPermissoesCadastroSimples Permissoes) {
    FPermissoes = Permissoes;
    FFluxo = std::make_unique<TGravacaoTituloReceber>(
        FabricaRepositorio()
            ? FabricaRepositorio()()
            : CriarRepositorioTitulosReceber(framework::UsuarioSessao().NomeCompleto()),
        Permissoes);
}

void TfrmContaRManutencao::AplicarPeriodoPadrao(const QDate& Inicio, const QDate& Fim) {
    // By registration date, every situation.
    TFiltroTitulosReceber f;
    f.Fim = Fim;
    f.Inicio = Inicio;
    AplicarFiltro(f);
}

void TfrmContaRManutencao::AplicarFiltroTodos() {
    AplicarFiltro(TFiltroTitulosReceber{});
}

TfrmContaRManutencao* TfrmContaRManutencao::AbrirPeloMenu(QWidget* Dono) {
    return framework::TfrmBasicaManutencao::AbrirPeloMenu<TfrmContaRManutencao>(Dono,
                                                                                kMenuContasReceber);
}

// A null window is passed back to the caller without positioning; otherwise the list is opened
// first and then moved to the title.
TfrmContaRManutencao* TfrmContaRManutencao::AbrirNoTitulo(
    QWidget* Dono, framework::TPermissoesCadastroSimples Permissoes, bool PodeExportar,
    qint64 Titulo) {
    auto* janela = AbrirJanela<TfrmContaRManutencao>(Dono, Permissoes, PodeExportar);
    if (janela)
        janela->PosicionarNoTitulo(Titulo);
    return janela;
}

// Searches the loaded bank table row by row. With no match, or before the table is loaded, bank 7
// is shown as "7".
QString TfrmContaRManutencao::ApelidoBanco(int Banco) const {
    for (int i = 0; i < Bancos.RecordCount(); ++i)
        if (Bancos.ValueAt(i, Coluna(Bancos, "BAN_IDBANCO")).toInt() == Banco)
            return VariantParaTexto(Bancos.ValueAt(i, Coluna(Bancos, "BAN_APELIDO")));
    return QString::number(Banco);
}

void TfrmContaRManutencao::CarregarListas() {
    CarregarListasTitulo(Naturezas, &Documentos, &Bancos, false);
    {
        // The connection lasts only for this read: the customers stay in a memory table, and the
        // lists below are filled from it after the connection is closed.
        auto conexao = framework::CriarConexaoFireDAC();
        CarregarClientesFiltroReceber(*conexao, Clientes);
        conexao->Close();
    }
    PreencherListaClientes(*cbCliente, Clientes);
    PreencherListaCodigos(*cbNatureza, Naturezas, "NTL_IDNATLANCAMENTO", "NTL_DESCRICAO");
    PreencherListaCodigos(*cbTipoDocumento, Documentos, "ID_TIPO_DOCUMENTO", "DESCRICAO");
    // -1 matches no value AtualizarTelefones compares, not even the 0 it uses for "no title", so
    // the next refresh reads the phones again.
    FClienteTelefone = -1;
}

QVector<qint64> TfrmContaRManutencao::CodigosSelecionados() const {
    QVector<qint64> codigos;
    const int c = Coluna(Lista, "REC_IDRECEBER");
    // Positions outside the list are skipped, and without the code column the result is empty, so
    // callers must expect fewer codes than selected rows.
    for (int p : gridDados->PosicoesSelecionadas())
        if (p >= 0 && p < Lista.RecordCount() && c >= 0)
            codigos << Lista.ValueAt(p, c).toLongLong();
    return codigos;
}

QColor TfrmContaRManutencao::CorLinha(int Posicao) const {
    return CorTitulo(Posicao, true, HojeTitulos());
}

bool TfrmContaRManutencao::LerLote(platform::db::MemoryTable& Lote, const QString& Condicao,
                                   const QVariantMap& Parametros, int Limite, qint64& Marco) {
    // The batch is calculated right after it is read, so its rows don't reach the caller without
    // that step. The loader's answer is returned unchanged.
    const bool mais = CarregarLoteTitulosReceber(Lote, Condicao, Parametros, Limite, Marco);
    CalcularListaTitulosReceber(Lote);
    return mais;
}

void TfrmContaRManutencao::AplicarFiltro(const TFiltroTitulosReceber& Filtro) {
    QVariantMap parametros;
    QString descricao;
    const QString condicao =
        MontarCondicaoTitulosReceber(Filtro, HojeTitulos(), parametros, descricao);
    // The condition is applied before the filter is recorded: if the load throws, FFiltro, the
    // label and the period still describe the previous filter.
    AplicarCondicao(condicao, parametros);
    FFiltro = Filtro;
    lbFiltroAplicado->setText(descricao);
    IndicarPeriodoAplicado(Filtro.Inicio, Filtro.Fim);
}

TFiltroTitulosReceber TfrmContaRManutencao::LerFiltroPainel() const {
    TFiltroTitulosReceber f;
    PainelFiltro().Ler(f);
    f.Cliente = PainelFiltro().PessoaLida();
    // The customer's name is taken only with a code above 0; text left in the box without a chosen
    // customer doesn't enter the filter.
    f.ClienteTexto = f.Cliente > 0 ? cbCliente->currentText() : QString();
    return f;
}

void TfrmContaRManutencao::AplicarPeriodo() {
    AplicarFiltro(LerFiltroPainel());
}

void TfrmContaRManutencao::ExibirPeriodoAplicado() {
    // Shows the filter last applied, so values changed in the panel but not applied are replaced.
    PainelFiltro().Exibir(FFiltro, FFiltro.Cliente);
}

void TfrmContaRManutencao::btnProcuraClienteClick() {
    const int cliente =
        PesquisaCliente() ? PesquisaCliente()() : registrations::TfrmClienteBusca::Pesquisar();
    // A result of 0 or less leaves the current customer as it is. The choice only fills the box;
    // the list changes when the filter is applied.
    if (cliente > 0)
        cbCliente->Selecionar(cliente);
}

bool TfrmContaRManutencao::Ocupada() const {
    // FCadastro is a QPointer and turns null by itself if the tab is destroyed, so a deleted
    // editor doesn't keep the window busy.
    return CadastroExibido() != nullptr || OperacaoExibida() || FCadastro;
}

void TfrmContaRManutencao::AtualizarTelefones() {
    const int cliente =
        CodigoTituloAtual() > 0 ? Lista.Value(QStringLiteral("REC_IDCLIENTE")).toInt() : 0;
    // Moving between two titles of customer 5 reads the phones once: the second call finds 5
    // already recorded and returns. With no current title the value is 0.
    if (cliente == FClienteTelefone)
        return;
    // Recorded before the read, so a failing query isn't repeated at each refresh for the same
    // customer; CarregarListas resets it.
    FClienteTelefone = cliente;
    try {
        CarregarTelefonesCliente(Telefones, cliente);
    } catch (const std::exception& e) {
        // Emptied so that the previous customer's phones don't stay under the new title; the error
        // goes to the window's state instead of interrupting navigation.
        Telefones.Clear();
        ExibirEstado(platform::db::ErrorText(e));
    }
    gridTelefones->Recarregar();
}

void TfrmContaRManutencao::AtualizarAcoes() {
    const qint64 codigo = CodigoTituloAtual();
    // With no current title the situation is empty, so aberto is false and the commands below are
    // disabled. Settlement also needs the right to edit; the prints and the single slip don't test
    // it here.
    const QString situacao =
        codigo > 0 ? VariantParaTexto(Lista.Value(QStringLiteral("REC_SITUACAO"))) : QString();
    const bool aberto = situacao == QLatin1String("A");
    AtualizarAcoesCadastro(true, codigo > 0, codigo > 0 && aberto);
    const bool livre = !Ocupada();
    cad_Baixar->setEnabled(livre && aberto && PermiteAcaoCadastro(TAcaoCadastroSimples::csEditar));
    btnImprimirDuplicata->setEnabled(livre && aberto);
    btnImprimirCarne->setEnabled(livre && aberto);
    cad_EmitirBoletoIndividual->setEnabled(livre && aberto);
    AtualizarTelefones();
}

bool TfrmContaRManutencao::PodeFechar() const {
    // A save whose outcome is still unknown blocks closing as much as an open tab does.
    return !FCadastro && !OperacaoExibida() && !(FFluxo && FFluxo->Pendente());
}

// ---- the title's editor ----

void TfrmContaRManutencao::AbrirCadastroTitulo(TAcaoCadastroSimples Acao) {
    if (!PodeFechar() || !FFluxo || !PermiteAcaoCadastro(Acao))
        return;
    if (Acao == TAcaoCadastroSimples::csEditar) {
        const qint64 codigo = CodigoTituloAtual();
        if (codigo <= 0)
            return;
        // The title is fetched by its code instead of being built from the list row. FOriginal
        // then serves as the reference when the draft is validated.
        FOriginal = AbrirTituloReceber(codigo);
    } else {
        // A new title starts with the nature, interest, discount and history set in the session's
        // financial parameters.
        const framework::TParametroFinanceiro& p = framework::UsuarioSessao().ParamFinanceiro();
        FOriginal = CriarTituloReceber(
            p.Natureza,
            framework::TConfiguracaoInicialTitulo::Criar(p.JuroTipo, p.JuroTipoTaxa, p.DescTipo,
                                                         p.Historico, p.JuroValor, p.DescValor),
            QDateTime::currentDateTime());
    }
    // The flow starts before the tab is created, so a refusal leaves nothing to undo on screen.
    if (!FFluxo->Iniciar(Acao, FOriginal))
        return;
    FConsultar = false;
    auto* aba = new TfrmContaRCadastroAba(this);
    try {
        aba->Abrir(FOriginal);
        FCadastro = aba;
        MostrarCadastro(
            aba, [this] { SalvarCadastroTitulo(); }, [this] { FecharCadastroTitulo(); });
    } catch (...) {
        // Undoes the opening in full before passing the error on: a leftover pointer or started
        // flow would keep the window busy with no tab to close.
        FCadastro = nullptr;
        delete aba;
        FFluxo->Cancelar();
        throw;
    }
    // A title that isn't open can be viewed but not confirmed, as only situation "A" enables the
    // button.
    aba->btConfirma->setEnabled(FOriginal.Situacao == QLatin1String("A"));
    AtualizarAcoes();
}

void TfrmContaRManutencao::EncerrarCadastroTitulo() {
    // The members are cleared before the base closes the tab, so any call back into this window
    // meanwhile finds no editor.
    FCadastro = nullptr;
    FConsultar = false;
    EncerrarCadastro();
}

void TfrmContaRManutencao::SalvarCadastroTitulo() {
    if (!FCadastro || !FFluxo)
        return;
    // The confirm button has two roles: after an undetermined save it no longer saves but closes
    // the tab and reloads.
    if (FConsultar) {
        FecharCadastroPendente();
        return;
    }
    if (FFluxo->Pendente())
        return;
    TTituloReceber dados = FCadastro->LerRascunho();
    if (!FCadastro->ValidarParaSalvar(FOriginal, dados))
        return;
    QString mensagem;
    // Confirmed closes the tab and reloads on the title, rejected keeps the tab open with the
    // message so the draft can be corrected, and undetermined locks it until the list is
    // consulted.
    switch (FFluxo->Salvar(dados, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada: {
            const qint64 codigo = dados.Codigo;
            EncerrarCadastroTitulo();
            RecarregarTitulos(codigo);
            break;
        }
        case TConfirmacaoCadastro::ccIndeterminada:
            // Only "Consultar" leaves the tab: it reloads the list on the title.
            FConsultar = true;
            FCadastro->pnCorpo->setEnabled(false);
            FCadastro->btConfirma->setEnabled(true);
            FCadastro->btConfirma->setText(QStringLiteral("Consultar"));
            FCadastro->ExibirMensagem(mensagem);
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            FCadastro->AvisarValidacao(mensagem);
            break;
    }
}

void TfrmContaRManutencao::FecharCadastroTitulo() {
    // A pending save can't be abandoned here; FecharCadastroPendente is the way out of it.
    if (!FCadastro || (FFluxo && FFluxo->Pendente()))
        return;
    if (FFluxo)
        FFluxo->Cancelar();
    EncerrarCadastroTitulo();
    AtualizarAcoes();
}

void TfrmContaRManutencao::FecharCadastroPendente() {
    const qint64 codigo = FOriginal.Codigo;
    if (FFluxo)
        FFluxo->EncerrarSemConfirmar();
    EncerrarCadastroTitulo();
    RecarregarTitulos(codigo);
}

void TfrmContaRManutencao::NovoClick() {
    AbrirCadastroTitulo(TAcaoCadastroSimples::csIncluir);
}

void TfrmContaRManutencao::EditarClick() {
    // Editing works on the current title, so several selected rows would leave it unclear which
    // one is meant.
    if (gridDados->QuantidadeSelecionada() > 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Editar"),
                                    QString::fromUtf8("Selecione apenas um título."));
        return;
    }
    AbrirCadastroTitulo(TAcaoCadastroSimples::csEditar);
}

void TfrmContaRManutencao::ExcluirClick() {
    const qint64 codigo = CodigoTituloAtual();
    // Only a single open title can be cancelled; in the other cases the click has no effect and
    // shows no message.
    if (Ocupada() || !FFluxo || codigo <= 0 ||
        VariantParaTexto(Lista.Value(QStringLiteral("REC_SITUACAO"))) != QLatin1String("A") ||
        gridDados->QuantidadeSelecionada() > 1 ||
        !PermiteAcaoCadastro(TAcaoCadastroSimples::csExcluir))
        return;
    if (TMensagemControl::ShowConfirmacaoComTitulo(
            QString::fromUtf8("Cancelar título"),
            QString::fromUtf8("Confirma o cancelamento do título selecionado?"),
            framework::MB_DEFBUTTON2) != framework::mrYes)
        return;
    // Read by code after the confirmation, so the flow starts from the title itself and not from
    // the list row.
    const TTituloReceber titulo = AbrirTituloReceber(codigo);
    if (!FFluxo->Iniciar(TAcaoCadastroSimples::csExcluir, titulo))
        return;
    TTituloReceber copia = titulo;
    QString mensagem;
    switch (FFluxo->Salvar(copia, mensagem)) {
        case TConfirmacaoCadastro::ccConfirmada:
            // 0 names no title to return to, while the undetermined case passes the code so the
            // user can check that title.
            RecarregarTitulos(0);
            break;
        case TConfirmacaoCadastro::ccIndeterminada:
            // The list shows what the database holds; the flow ends either way.
            TMensagemControl::ShowErro(mensagem);
            FFluxo->EncerrarSemConfirmar();
            // The user has already seen the save error, so a reload that also fails is shown as
            // state instead of escaping the click.
            try {
                RecarregarTitulos(codigo);
            } catch (const std::exception& e) {
                ExibirEstado(platform::db::ErrorText(e));
            }
            break;
        case TConfirmacaoCadastro::ccRejeitada:
            FFluxo->Cancelar();
            TMensagemControl::ShowErro(mensagem);
            break;
    }
}

// ---- the tabs embedded over the list: settlement and bank slips ----

void TfrmContaRManutencao::ConcluirBaixa(QObject* Aba) {
    // Aba is compared by address and not dereferenced, so a callback from a tab no longer shown
    // simply gives false.
    const bool desta = Aba && Aba == OperacaoExibida();
    FecharOperacao(desta, CodigoTituloAtual());
}

void TfrmContaRManutencao::cad_BaixarClick() {
    if (!PodeFechar() || Ocupada() || !cad_Baixar->isEnabled())
        return;
    const QVector<qint64> selecionados = CodigosSelecionados();
    // Covers both no selection and several rows, since the settlement takes exactly one title.
    if (selecionados.size() != 1) {
        TMensagemControl::ShowAviso(QStringLiteral("Baixa"),
                                    QString::fromUtf8("Selecione um título para continuar."));
        return;
    }
    // The selected row may differ from the current record, and the Lista.Value calls below read
    // the current one; without this move, another title's amounts could be used.
    Lista.Locate({QStringLiteral("REC_IDRECEBER")}, {selecionados.first()});
    TBaixaTituloReceber b;
    b.Titulo = selecionados.first();
    b.Cliente = Lista.Value(QStringLiteral("REC_IDCLIENTE")).toInt();
    b.Natureza = Lista.Value(QStringLiteral("REC_IDNATLANCAMENTO")).toInt();
    b.Vencimento = VariantParaData(Lista.Value(QStringLiteral("REC_DTVENCIMENTO")));
    b.Principal = VariantParaMoeda(Lista.Value(QStringLiteral("REC_VALOR")));
    // Interest, discounts and total come from the calculated fields, not from the stored value,
    // and the total isn't added up again here.
    b.Juros = VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrJuros")));
    b.Descontos = VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrDescontos")));
    b.Total = VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrTotal")));
    // The settlement may confirm after the window is gone; the guarded pointer is then null and
    // the callback does nothing.
    QPointer<TfrmContaRManutencao> janela(this);
    b.AoConfirmar = [janela] {
        if (janela)
            janela->ConcluirBaixa(janela->OperacaoExibida());
    };
    const TBaixaEmbutida baixa = CriarBaixaTituloReceber(this, b);
    if (!baixa.Aba) {
        Indisponivel(QString::fromUtf8("Baixa de títulos"));
        return;
    }
    MostrarOperacao(baixa.Aba, baixa.Confirmar, [this, aba = baixa.Aba] { ConcluirBaixa(aba); });
}

void TfrmContaRManutencao::Indisponivel(const QString& Tela) const {
    TMensagemControl::ShowInformacao(
        Tela, QString::fromUtf8("A tela “%1” ainda não está disponível nesta versão.").arg(Tela));
}

void TfrmContaRManutencao::cad_EmitirBoletoIndividualClick() {
    // Raises an error instead of showing a warning, so it leaves this method before any slip work
    // begins.
    if (gridDados->QuantidadeSelecionada() > 1)
        throw framework::EArgumentException(QString::fromUtf8("Selecione somente um título."));
    const qint64 codigo = CodigoTituloAtual();
    if (codigo <= 0)
        return;
    if (!Servicos().EmitirBoletoIndividual) {
        Indisponivel(QStringLiteral("Emitir Individual"));
        return;
    }
    const platform::base::Currency total =
        VariantParaMoeda(Lista.Value(QStringLiteral("calc_VlrTotal")));
    const int usuario = framework::UsuarioSessao().Codigo();
    try {
        // The callback captures only the user and title codes by value, so it still marks the
        // right title if the list moves or the window closes meanwhile.
        Servicos().EmitirBoletoIndividual(
            this, codigo, total, [usuario, codigo] { MarcarBoletoEmitido(usuario, codigo); });
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(QStringLiteral("Erro ao emitir boleto. ") +
                                   platform::db::ErrorText(e));
    }
}

void TfrmContaRManutencao::cad_EmitirBoletoSelecaoClick() {
    if (!PodeFechar() || Ocupada())
        return;
    if (!Servicos().EmissaoBoletos) {
        Indisponivel(QString::fromUtf8("Emitir por Seleção"));
        return;
    }
    auto* aba = Servicos().EmissaoBoletos(this);
    // A null tab leaves the window as it was. On closing, this tab passes false and 0, naming no
    // title.
    if (aba)
        MostrarOperacao(aba, {}, [this] { FecharOperacao(false, 0); });
}

void TfrmContaRManutencao::cad_GerarRemessaClick() {
    if (!PodeFechar() || Ocupada())
        return;
    if (!Servicos().RemessaBoletos) {
        Indisponivel(QString::fromUtf8("Emissão/Remessa"));
        return;
    }
    auto* aba = Servicos().RemessaBoletos(this);
    if (aba)
        MostrarOperacao(aba, {}, [this] { FecharOperacao(false, 0); });
}

void TfrmContaRManutencao::cad_ProcessarRetornoClick() {
    if (!PodeFechar() || Ocupada())
        return;
    if (!Servicos().RetornoBoletos) {
        Indisponivel(QStringLiteral("Processar retorno"));
        return;
    }
    auto* aba = Servicos().RetornoBoletos(this);
    // Closing passes true and the title current at that moment, unlike the emission and remittance
    // tabs, which pass false and 0.
    if (aba)
        MostrarOperacao(aba, {}, [this] { FecharOperacao(true, CodigoTituloAtual()); });
}

void TfrmContaRManutencao::cad_RelacaoBoletosEmitidosClick() {
    // No check for a busy window here, as the report isn't mounted as a tab over the list.
    if (!Servicos().RelacaoBoletosEmitidos) {
        Indisponivel(QString::fromUtf8("Relação de Boletos Emitidos"));
        return;
    }
    Servicos().RelacaoBoletosEmitidos(this);
}

void TfrmContaRManutencao::btnImprimirDuplicataClick() {
    if (!Servicos().ImprimirCarneDuplicata) {
        Indisponivel(QStringLiteral("Imprimir duplicata"));
        return;
    }
    try {
        // Passes the codes of the whole selection, not only the current title; true asks for the
        // duplicata.
        Servicos().ImprimirCarneDuplicata(CodigosSelecionados(), true);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QStringLiteral("Duplicata"), platform::db::ErrorText(e));
    }
}

void TfrmContaRManutencao::btnImprimirCarneClick() {
    if (!Servicos().ImprimirCarneDuplicata) {
        Indisponivel(QString::fromUtf8("Imprimir carnê"));
        return;
    }
    try {
        // The same service as the duplicata print, with false asking for the carnê.
        Servicos().ImprimirCarneDuplicata(CodigosSelecionados(), false);
    } catch (const std::exception& e) {
        TMensagemControl::ShowAviso(QString::fromUtf8("Carnê"), platform::db::ErrorText(e));
    }
}

}  // namespace finance
