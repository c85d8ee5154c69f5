/*
 * Takes receivables from a search into a registered remittance and then into a bank file, a report
 * or printed slips. The repository owns the tables of available titles, of remittances and of the
 * focused remittance's titles, while FSelecao holds the titles picked in between; the three grids
 * show these tables directly. Focusing a remittance loads its titles, which file generation and
 * slip printing then use, so the focused row must stay in step with them. FAtualizando silences
 * that reaction during reloads. Two further flags block a second registration or file after
 * ERemessaIndeterminada.
 */
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "banking/boleto_dm/core/salvar_remessa.h"
#include "banking/boleto_dm/store/config_boleto_firedac.h"
#include "banking/boleto_dm/store/configurar_boleto.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletos/store/campos_grade_boleto.h"
#include "banking/boletos/store/remessas_boleto_firedac.h"
#include "banking/boletos/store/titulos_arquivo_remessa.h"
#include "banking/boletos/ui/dica_boleto.h"
#include "banking/boletos/ui/frm_previa_remessa.h"
#include "banking/boletos/ui/painel_pesquisa_boleto.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/errors.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

namespace banking {

namespace {

using framework::TMensagemControl;
using platform::db::FieldType;

const QString kMsgDataInicialRemessa =
    QString::fromUtf8("Data inicial deve ser menor ou igual à data final.");
const QString kMsgSelecioneRegistro = QString::fromUtf8("Favor selecionar pelo menos 1 Registro!");
const QString kMsgConfiraAntesDeRegistrar =
    QString::fromUtf8("Confira a remessa gravada antes de registrar novamente.");
const QString kMsgNumeroInvalidoFx =
    QString::fromUtf8("Selecione uma remessa com número válido para o Fx.");
const QString kMsgConfiraArquivo =
    QString::fromUtf8("Confira o arquivo da remessa antes de gerar novamente.");
const QString kMsgRemessaSemTitulos = QString::fromUtf8("A remessa não possui títulos.");
const QString kMsgSelecioneRegistrosEmitidos =
    QString::fromUtf8("Selecione os registros a serem emitidos.");

// The selection (cdsContaR), in order; text sizes as declared.
constexpr TCampoGradeBoleto kCamposSelecao[] = {
    {"REC_IDRECEBER", FieldType::BigInt, 0, "ID/Titulo"},
    {"REC_CLIRAZAOSOCIAL", FieldType::VarChar, 50, "Nome/Razão Social do Cliente"},
    {"REC_DTVENCIMENTO", FieldType::Date, 0, "Vencimento"},
    {"REC_VALOR", FieldType::Numeric, 0, "Valor R$"},
    {"CLI_CNPJCPF", FieldType::VarChar, 200, ""},
    {"CLI_ENDERECO", FieldType::VarChar, 200, ""},
    {"CLI_ENDNUMERO", FieldType::VarChar, 20, ""},
    {"CLI_ENDBAIRRO", FieldType::VarChar, 100, ""},
    {"CLI_ENDCIDADE", FieldType::VarChar, 100, ""},
    {"CLI_ENDUF", FieldType::VarChar, 2, ""},
    {"CLI_ENDCEP", FieldType::VarChar, 15, ""},
};

// The hint is given as "short|long" text for DefinirDica. Each button starts disabled;
// AtualizarBotoes and AtualizarSelecionados switch them on once there is something to act on.
QPushButton* Botao(const char* texto, const char* nome, const char* dica, QWidget* pai) {
    auto* b = new QPushButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QLatin1String(nome));
    DefinirDica(b, QString::fromUtf8(dica));
    b->setEnabled(false);
    return b;
}

// Turns a null field into an empty text, so callers can trim, cut and compare without a separate
// null check.
QString Texto(const QVariant& v) {
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// A null Repositorio is replaced by a default one that the window owns. Boleto is only referred to
// and never deleted here; when it is null, Modulo falls back on the session's. The repository and
// the selection have to exist before the grids, which are built on their tables.
TfrmBoletoGerarRemessa::TfrmBoletoGerarRemessa(QWidget* parent,
                                               std::unique_ptr<TRemessasBoletoFireDAC> Repositorio,
                                               TBoleto* Boleto)
    : framework::TfrmBasicaCadastroAba(parent), FBoleto(Boleto) {
    setObjectName(QStringLiteral("frmBoletoGerarRemessa"));
    setWindowTitle(QStringLiteral("Boleto - Gerar Remessa"));
    DefinirTitulo(QStringLiteral("Boleto - Gerar Remessa"), false);
    SetTudoMaisculo(false);
    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    btCancela->setToolTip(QStringLiteral("Fechar (Esc)"));
    // Kept as a function object so that another way of showing the report can be put in its place;
    // btRemessaImprimirClick does nothing when it is empty.
    AbrirRelatorio = [](qint64 Codigo) { TfrmPreviaRemessa::Exibir(Codigo); };

    auto* corpo = new QVBoxLayout(tbsDados);
    corpo->setContentsMargins(0, 0, 0, 0);
    gbPesquisa = new QGroupBox(QStringLiteral("Pesquisa"), tbsDados);
    auto* pesquisa = new QVBoxLayout(gbPesquisa);
    pesquisa->setContentsMargins(0, 0, 0, 0);
    pnPesquisa = new TPainelPesquisaBoleto(TPainelPesquisaBoleto::TOrdem::DatasAntes, gbPesquisa);
    pesquisa->addWidget(pnPesquisa);
    corpo->addWidget(gbPesquisa);

    FRepositorio =
        Repositorio ? std::move(Repositorio) : std::make_unique<TRemessasBoletoFireDAC>();
    // Defines the selection's fields before gridSelecionados is built on that table.
    CriarSelecao();

    pgPaginas = new QTabWidget(tbsDados);
    pgPaginas->setObjectName(QStringLiteral("pgPaginas"));
    tsTitulos = new QWidget(pgPaginas);
    auto* titulos = new QVBoxLayout(tsTitulos);
    gridTitulos = new platform::ui::TGradeDados(FRepositorio->Disponiveis(), tsTitulos);
    gridTitulos->setObjectName(QStringLiteral("gridTitulos"));
    gridTitulos->DefinirColunas(
        {{QStringLiteral("REC_IDRECEBER"), QString::fromUtf8("ID/Título"), 80},
         {QStringLiteral("REC_CLIRAZAOSOCIAL"), QString::fromUtf8("Nome/Razão Social do Cliente"),
          320},
         {QStringLiteral("REC_DTVENCIMENTO"), QStringLiteral("Vencimento"), 90},
         {QStringLiteral("REC_VALOR"), QStringLiteral("Valor R$"), 100},
         {QStringLiteral("ENVIADO"), QStringLiteral("Enviado"), 60}});
    // Ticked when another remittance holds the title, inactive when none does.
    gridTitulos->Modelo()->DefinirMarcacao(4, {[](const QVariant& v) -> std::optional<bool> {
                                                   // Position 4 is ENVIADO in the column list above.
                                                   // Null gives no tick state at all, 0 an unticked box
                                                   // and any positive number a ticked one. The second
                                                   // function is left empty, so no conversion from a
                                                   // tick back to the field is supplied.
                                                   if (v.isNull()) {
                                                       return std::nullopt;
                                                   }
                                                   return v.toLongLong() > 0;
                                               },
                                               {}});
    // The open balance, as the selection and the remittance take it.
    gridTitulos->Modelo()->DefinirTextoCampo(
        [this](int Posicao, int Campo, const QVariant&) -> QString {
            platform::db::MemoryTable& t = FRepositorio->Disponiveis();
            // QString::compare returns 0 for equal names, so this leaves early for any column
            // other than REC_VALOR, with an empty text instead of a balance.
            if (t.FieldDef(Campo).name.compare(QLatin1String("REC_VALOR"), Qt::CaseInsensitive)) {
                return QString();
            }
            const auto campo = [&t, Posicao](const QString& nome) {
                // Reads by row position instead of moving the current record, because drawing a
                // cell must not disturb the table. A field the table lacks comes out as null.
                const int i = t.FieldIndex(nome);
                return i < 0 ? QVariant() : t.ValueAt(Posicao, i);
            };
            return platform::ui::TextoExibicao(QVariant::fromValue(SaldoTituloRemessa(campo)),
                                               QStringLiteral(",#0.00"));
        });
    // btEnviarSelecionadosClick works on these selected rows, so several titles can be sent at
    // once.
    gridTitulos->DefinirSelecaoMultipla(true);
    titulos->addWidget(gridTitulos);
    pgPaginas->addTab(tsTitulos, QString::fromUtf8("Relação de Títulos"));

    tsSelecionados = new QWidget(pgPaginas);
    auto* selecionados = new QVBoxLayout(tsSelecionados);
    gridSelecionados = new platform::ui::TGradeDados(FSelecao, tsSelecionados);
    gridSelecionados->setObjectName(QStringLiteral("gridSelecionados"));
    gridSelecionados->DefinirColunas(
        {{QStringLiteral("REC_IDRECEBER"), QString::fromUtf8("ID/Título"), 80,
          platform::ui::TResumoColuna::rcContagem},
         {QStringLiteral("REC_CLIRAZAOSOCIAL"), QString::fromUtf8("Nome/Razão Social do Cliente"),
          320},
         {QStringLiteral("REC_DTVENCIMENTO"), QStringLiteral("Vencimento"), 90},
         {QStringLiteral("REC_VALOR"), QStringLiteral("Valor R$"), 100,
          platform::ui::TResumoColuna::rcSoma}});
    selecionados->addWidget(gridSelecionados);
    pgPaginas->addTab(tsSelecionados, QStringLiteral("Selecionados para Remessa"));

    tsRemessas = new QWidget(pgPaginas);
    auto* remessas = new QVBoxLayout(tsRemessas);
    gridRemessas = new platform::ui::TGradeDados(FRepositorio->Remessas(), tsRemessas);
    gridRemessas->setObjectName(QStringLiteral("gridRemessas"));
    gridRemessas->DefinirColunas(
        {{QStringLiteral("ID_BOLETO_REMESSA"), QString::fromUtf8("Número"), 70},
         {QStringLiteral("DATA"), QStringLiteral("Data/Hora "), 130},
         {QStringLiteral("OPERADOR_APELIDO"), QStringLiteral("Operador"), 110},
         {QStringLiteral("QT_TITULOS"), QStringLiteral("Quantidade"), 80},
         {QStringLiteral("TOTAL"), QStringLiteral("Valor Total R$"), 100},
         {QStringLiteral("BANCO"), QStringLiteral("Banco"), 110},
         {QStringLiteral("LOCAL_ARQUIVO"), QStringLiteral("Local Arquivo"), 300}});
    gridRemessas->Modelo()->DefinirTextoCampo(
        [this](int, int Campo, const QVariant& Valor) -> QString {
            // A compare result other than 0 means a different column, which gets an empty text
            // here; TOTAL alone is formatted with two decimals.
            if (FRepositorio->Remessas().FieldDef(Campo).name.compare(QLatin1String("TOTAL"),
                                                                      Qt::CaseInsensitive)) {
                return QString();
            }
            return platform::ui::TextoExibicao(Valor, QStringLiteral(",#0.00"));
        });
    // A remittance whose file exists is drawn in green.
    gridRemessas->Modelo()->DefinirCorRegistro([this](int Posicao) {
        platform::db::MemoryTable& r = FRepositorio->Remessas();
        const int i = r.FieldIndex(QStringLiteral("LOCAL_ARQUIVO"));
        // Goes by the recorded path alone and does not look at the disk; a path of blanks counts
        // as none. ArquivoSelecionado applies the same rule, so the green rows are those for which
        // a file is no longer offered for generation.
        if (i >= 0 && !Texto(r.ValueAt(Posicao, i)).trimmed().isEmpty()) {
            return QColor(0x00, 0x80, 0x00);
        }
        return QColor();
    });
    remessas->addWidget(gridRemessas, 1);
    auto* botoesRemessa = new QHBoxLayout;
    btRemessaImprimir =
        Botao("Relatório", "btRemessaImprimir",
              "Imprimir relatório|Imprime o relatório da remessa selecionada.", tsRemessas);
    btRemessaGerar =
        Botao("Gerar Arquivo", "btRemessaGerar",
              "Gerar arquivo|Gera o arquivo bancário da remessa selecionada.", tsRemessas);
    btBoletoImprimir =
        Botao("Boletos", "btBoletoImprimir",
              "Imprimir boletos|Imprime os boletos da remessa selecionada.", tsRemessas);
    for (QPushButton* b : {btRemessaImprimir, btRemessaGerar, btBoletoImprimir}) {
        botoesRemessa->addWidget(b);
    }
    botoesRemessa->addStretch(1);
    remessas->addLayout(botoesRemessa);
    pgPaginas->addTab(tsRemessas, QStringLiteral("Remessas"));
    corpo->addWidget(pgPaginas, 1);
    for (platform::ui::TGradeDados* g : {gridTitulos, gridSelecionados, gridRemessas}) {
        g->setMinimumHeight(220);
    }

    auto* barra = qobject_cast<QBoxLayout*>(pnBotoes->layout());
    btSelecionarTudo =
        Botao("Selecionar tudo", "btSelecionarTudo",
              "Marcar tudo|Marca todos os registros disponíveis na lista.", pnBotoes);
    btEnviarSelecionados =
        Botao("Enviar para Selcionados", "btEnviarSelecionados",
              "Enviar selecionados|Envia os boletos aos destinatários selecionados.", pnBotoes);
    btGerarRemessa = Botao("Gerar Remessa", "btGerarRemessa",
                           "Gerar remessa|Cria uma remessa com os títulos selecionados.", pnBotoes);
    for (QPushButton* b : {btSelecionarTudo, btEnviarSelecionados, btGerarRemessa}) {
        b->setMinimumSize(110, 32);
        // The cast gives null when pnBotoes has no box layout, and the buttons then remain
        // children of the panel without being placed.
        if (barra) {
            barra->addWidget(b);
        }
    }
    setTabOrder(btCancela, btSelecionarTudo);
    setTabOrder(btSelecionarTudo, btEnviarSelecionados);
    setTabOrder(btEnviarSelecionados, btGerarRemessa);

    // Connects a button to a method through Executar, so an error becomes a message instead of
    // leaving the Qt slot. The method pointer is captured by value because ligar's parameters are
    // gone by the time of the click.
    const auto ligar = [this](QPushButton* b, void (TfrmBoletoGerarRemessa::*acao)()) {
        connect(b, &QPushButton::clicked, this,
                [this, acao] { Executar([this, acao] { (this->*acao)(); }); });
    };
    ligar(pnPesquisa->btProcura, &TfrmBoletoGerarRemessa::btProcuraClick);
    ligar(btSelecionarTudo, &TfrmBoletoGerarRemessa::btSelecionarTudoClick);
    ligar(btEnviarSelecionados, &TfrmBoletoGerarRemessa::btEnviarSelecionadosClick);
    ligar(btGerarRemessa, &TfrmBoletoGerarRemessa::btGerarRemessaClick);
    ligar(btRemessaGerar, &TfrmBoletoGerarRemessa::btRemessaGerarClick);
    ligar(btRemessaImprimir, &TfrmBoletoGerarRemessa::btRemessaImprimirClick);
    ligar(btBoletoImprimir, &TfrmBoletoGerarRemessa::btBoletoImprimirClick);
    // Moving to another remittance loads its titles and sets the buttons anew; RecarregarRemessas
    // mutes this while it rebuilds the list.
    connect(gridRemessas, &platform::ui::TGradeDados::registroFocado, this,
            [this] { RemessaAlterada(); });

    pnPesquisa->cbTipoData->setCurrentIndex(0);
    pnPesquisa->edInicio->DefinirData(QDate::currentDate());
    pnPesquisa->edFim->DefinirData(QDate::currentDate());
    pnPesquisa->CarregarClientes(FRepositorio->Clientes());
    // Runs before the first listing, so that the list shows the state after the recovery. Through
    // Executar a failure is only reported and the window still opens.
    Executar([this] { RecuperarArquivosRemessa(); });
    RecarregarRemessas();
    // Sets the caption to a count of 0 and leaves the generate button off, as the selection starts
    // without rows.
    AtualizarSelecionados();
}

TfrmBoletoGerarRemessa::~TfrmBoletoGerarRemessa() {
    // Deleting the grids may still raise focus signals; the flag makes RemessaAlterada ignore them
    // while the window is being taken apart.
    FAtualizando = true;
    // The grids go before the tables they show (the registry's and the selection).
    delete gridTitulos;
    delete gridSelecionados;
    delete gridRemessas;
}

void TfrmBoletoGerarRemessa::showEvent(QShowEvent* evento) {
    framework::TfrmBasicaCadastroAba::showEvent(evento);
    // Only the first showing chooses the page; when the window is hidden and shown again, the
    // user's page is kept.
    if (!FMostrada) {
        // The first showing opens on the titles.
        FMostrada = true;
        pgPaginas->setCurrentWidget(tsTitulos);
    }
}

bool TfrmBoletoGerarRemessa::FocarCampos() {
    pnPesquisa->PrimeiroCampo()->setFocus();
    return true;
}

void TfrmBoletoGerarRemessa::Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Prefers the module given to the constructor over the session's. It throws when there is neither,
// so callers can use the reference without a check.
TBoleto& TfrmBoletoGerarRemessa::Modulo() {
    TBoleto* modulo = FBoleto ? FBoleto : ModuloBoletoSessao();
    if (!modulo) {
        throw framework::EInvalidOpException(
            QString::fromUtf8("O módulo de boletos da sessão não está disponível."));
    }
    return *modulo;
}

// Clears the table before adding the fields, so the columns always follow kCamposSelecao. The
// order counts, because btEnviarSelecionadosClick appends values by position.
void TfrmBoletoGerarRemessa::CriarSelecao() {
    FSelecao.Clear();
    AdicionarCamposGradeBoleto(FSelecao, kCamposSelecao);
}

// Returns 0 when the list is closed or empty. Callers take numbers above 0 as a remittance, so 0
// serves as "none".
qint64 TfrmBoletoGerarRemessa::RemessaSelecionada() const {
    platform::db::MemoryTable& r = FRepositorio->Remessas();
    if (!r.Active() || r.IsEmpty()) {
        return 0;
    }
    return r.Value(QStringLiteral("ID_BOLETO_REMESSA")).toLongLong();
}

// An empty result means either no remittance or one without a recorded file. AtualizarBotoes tells
// the two apart by the number.
QString TfrmBoletoGerarRemessa::ArquivoSelecionado() const {
    platform::db::MemoryTable& r = FRepositorio->Remessas();
    if (!r.Active() || r.IsEmpty()) {
        return QString();
    }
    return Texto(r.Value(QStringLiteral("LOCAL_ARQUIVO"))).trimmed();
}

// Reloads the list and, for a Numero above 0, goes to that remittance. Focus changes are muted
// meanwhile, since they would load titles for rows still being replaced; one call to
// RemessaAlterada at the end covers the final row.
void TfrmBoletoGerarRemessa::RecarregarRemessas(qint64 Numero) {
    FAtualizando = true;
    try {
        FRepositorio->AtualizarRemessas();
        if (Numero > 0) {
            // The result is not checked: if the number is not in the list, the current record
            // stays where the reload left it.
            FRepositorio->Remessas().Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {Numero});
        }
        gridRemessas->Recarregar();
    } catch (...) {
        // The flag has to drop on failure too, or every later focus change would be ignored.
        FAtualizando = false;
        throw;
    }
    FAtualizando = false;
    RemessaAlterada();
}

// Keeps the titles table and the buttons matched to the current remittance. File generation and
// slip printing read that table without checking whose titles it holds, so they rely on this
// having run.
void TfrmBoletoGerarRemessa::RemessaAlterada() {
    if (FAtualizando || !FRepositorio) {
        return;
    }
    const qint64 numero = RemessaSelecionada();
    if (numero > 0) {
        FRepositorio->CarregarTitulos(numero);
    } else {
        // Without a remittance the titles are closed, so none from the previously focused one
        // remain to be printed or written.
        FRepositorio->Titulos().Close();
    }
    AtualizarBotoes();
}

// Derives each state afresh from the tables. For remittance 7 without a file, the report and the
// file generation are on and the slips off; once its path is recorded, generation goes off and the
// slips come on.
void TfrmBoletoGerarRemessa::AtualizarBotoes() {
    const qint64 numero = RemessaSelecionada();
    const QString arquivo = ArquivoSelecionado();
    btRemessaImprimir->setEnabled(numero > 0);
    // A file can be made once per remittance, and not at all after an attempt that ended in
    // ERemessaIndeterminada.
    btRemessaGerar->setEnabled(numero > 0 && arquivo.isEmpty() && !FArquivoIndeterminado);
    btBoletoImprimir->setEnabled(!arquivo.isEmpty());
    const platform::db::MemoryTable& disponiveis = FRepositorio->Disponiveis();
    const bool haDisponiveis = disponiveis.Active() && !disponiveis.IsEmpty();
    btSelecionarTudo->setEnabled(haDisponiveis);
    btEnviarSelecionados->setEnabled(haDisponiveis);
}

// Call it after any change to FSelecao: it reloads the grid, puts the count into the tab's caption
// and sets the generate button. With 3 titles the caption reads "Selecionados (3)".
void TfrmBoletoGerarRemessa::AtualizarSelecionados() {
    gridSelecionados->Recarregar();
    const int quantidade = FSelecao.Active() ? FSelecao.RecordCount() : 0;
    pgPaginas->setTabText(pgPaginas->indexOf(tsSelecionados),
                          QStringLiteral("Selecionados (%1)").arg(quantidade));
    // One title is enough, but after a registration that ended in ERemessaIndeterminada the button
    // stays off whatever the count.
    btGerarRemessa->setEnabled(quantidade >= 1 && !FCadastroIndeterminado);
}

void TfrmBoletoGerarRemessa::btProcuraClick() {
    const QDate inicio = pnPesquisa->edInicio->Data();
    const QDate fim = pnPesquisa->edFim->Data();
    // Equal dates pass as a one-day period, and with either date empty there is nothing to
    // compare.
    if (inicio.isValid() && fim.isValid() && fim < inicio) {
        pnPesquisa->edInicio->setFocus();
        throw framework::EArgumentException(kMsgDataInicialRemessa);
    }
    QString legenda = QString::fromUtf8("Títulos");
    if (inicio.isValid() && fim.isValid()) {
        legenda = QString::fromUtf8("Período, %1 entre %2 e %3")
                      .arg(pnPesquisa->TextoTipoData(), TPainelPesquisaBoleto::TextoData(inicio),
                           TPainelPesquisaBoleto::TextoData(fim));
    }
    // Works with or without a period: with no dates and the customer Bazar do Centro, the caption
    // reads: Títulos Cliente "Bazar do Centro".
    if (pnPesquisa->Cliente() > 0) {
        legenda = QStringLiteral("%1 Cliente \"%2\"").arg(legenda, pnPesquisa->NomeCliente());
    }
    pgPaginas->setTabText(pgPaginas->indexOf(tsTitulos), legenda);
    // The position in the date-kind list is cast to TDataFiltroRemessa, so the two must keep the
    // same order.
    FRepositorio->BuscarDisponiveis(pnPesquisa->Cliente(),
                                    static_cast<TDataFiltroRemessa>(pnPesquisa->TipoData()), inicio,
                                    fim);
    gridTitulos->Recarregar();
    // Selecting and sending depend on whether the search found titles.
    AtualizarBotoes();
    pgPaginas->setCurrentWidget(tsTitulos);
}

void TfrmBoletoGerarRemessa::btSelecionarTudoClick() {
    gridTitulos->MarcarTudo();
}

// Copies the selected rows into FSelecao, skipping with a message those already sent or already
// picked. One refused title does not stop the rest, and the closing message counts only the ones
// added.
void TfrmBoletoGerarRemessa::btEnviarSelecionadosClick() {
    if (gridTitulos->QuantidadeSelecionada() == 0) {
        throw framework::EArgumentException(kMsgSelecioneRegistro);
    }
    // The selection is closed until first used and again after each registration, so it is opened
    // on demand.
    if (!FSelecao.Active()) {
        FSelecao.Open();
    }
    // Every selected row once, in the order the list shows them.
    QVector<int> posicoes = gridTitulos->PosicoesSelecionadas();
    platform::ui::TModeloTabelaMemoria* modelo = gridTitulos->Modelo();
    // The grid gives table positions, not screen rows. If positions 0, 2 and 4 appear on rows 2, 1
    // and 0, they are taken as 4, 2, 0.
    std::stable_sort(posicoes.begin(), posicoes.end(), [modelo](int a, int b) {
        return modelo->LinhaDaPosicao(a) < modelo->LinhaDaPosicao(b);
    });
    platform::db::MemoryTable& d = FRepositorio->Disponiveis();
    // Reads from the table's current record, so each MoveTo in the loop changes the title it
    // refers to.
    const TCamposRegistro titulo = CamposDe(d);
    // The loop moves the current record of the available titles, so its number is kept and
    // restored afterwards.
    const int atual = d.RecNo();
    int adicionados = 0;
    for (int posicao : posicoes) {
        d.MoveTo(posicao);
        const qint64 codigo = titulo(QStringLiteral("REC_IDRECEBER")).toLongLong();
        // A null ENVIADO converts to 0 and lets the title through; only a positive number marks it
        // as held by another remittance.
        if (titulo(QStringLiteral("ENVIADO")).toLongLong() > 0) {
            TMensagemControl::ShowCaixa(
                QStringLiteral("Título:%1 já foi enviado em outra Remessa!").arg(codigo),
                QStringLiteral("Já Processado!"), framework::MB_ICONWARNING);
            continue;
        }
        // Find gives the row's position, or a negative number if the code is absent. This keeps
        // each title in the selection once, even when the same row is sent again.
        if (FSelecao.Find({QStringLiteral("REC_IDRECEBER")}, {codigo}) >= 0) {
            TMensagemControl::ShowCaixa(QStringLiteral("Título:%1 já foi Selecionado!").arg(codigo),
                                        QStringLiteral("Já enviado"), framework::MB_ICONWARNING);
            continue;
        }
        // Cuts each text to the size its field has in kCamposSelecao; the lengths passed below
        // must change together with that list.
        const auto texto = [&titulo](const char* campo, int tamanho) {
            return Texto(titulo(QLatin1String(campo))).left(tamanho);
        };
        const QVariant vencimento = titulo(QStringLiteral("REC_DTVENCIMENTO"));
        // The values go by position, in the order of kCamposSelecao. The document is read from
        // REC_CLICNPJCPF but stored as CLI_CNPJCPF, and the amount is the open balance from
        // SaldoTituloRemessa, the same figure the titles grid displays.
        FSelecao.Append(
            {codigo, texto("REC_CLIRAZAOSOCIAL", 50),
             vencimento.isNull() ? QVariant() : QVariant(vencimento.toDate()),
             QVariant::fromValue(SaldoTituloRemessa(titulo)), texto("REC_CLICNPJCPF", 200),
             texto("CLI_ENDERECO", 200), texto("CLI_ENDNUMERO", 20), texto("CLI_ENDBAIRRO", 100),
             texto("CLI_ENDCIDADE", 100), texto("CLI_ENDUF", 2), texto("CLI_ENDCEP", 15)});
        ++adicionados;
    }
    // Comes after the loop, once the current record is no longer needed for reading titles.
    d.MoveTo(atual);
    AtualizarSelecionados();
    if (adicionados > 0) {
        TMensagemControl::ShowCaixa(
            QStringLiteral("Selecionado(s) %1 Registro(s).").arg(adicionados),
            QStringLiteral("Registros"), framework::MB_ICONWARNING);
    }
}

// Works in two clicks: from another page the first one only opens the selected titles and asks the
// user to check them, and a click made on that page registers them.
void TfrmBoletoGerarRemessa::btGerarRemessaClick() {
    if (pgPaginas->currentWidget() != tsSelecionados) {
        pgPaginas->setCurrentWidget(tsSelecionados);
        TMensagemControl::ShowCaixa(
            QString::fromUtf8("Favor conferir os títulos a serem enviados na remessa."),
            QString::fromUtf8("Atenção"), framework::MB_ICONWARNING);
        return;
    }
    const framework::TUsuario& usuario = framework::UsuarioSessao();
    // Throws on refusal or failure, so the page change and the success message below are reached
    // only after a registration.
    RegistrarSelecionados(usuario.Codigo(), usuario.Nome());
    pgPaginas->setCurrentWidget(tsRemessas);
    TMensagemControl::ShowCaixa(QStringLiteral("Remessa gerada com sucesso!"),
                                QStringLiteral("Remessa"), framework::MB_ICONWARNING);
}

// Registers the selection as a new remittance and returns its number. The tables are emptied only
// after success, so a refusal or an error leaves the picked titles in place.
qint64 TfrmBoletoGerarRemessa::RegistrarSelecionados(int Operador, const QString& Apelido) {
    if (FCadastroIndeterminado) {
        throw framework::EInvalidOpException(kMsgConfiraAntesDeRegistrar);
    }
    if (!FSelecao.Active() || FSelecao.IsEmpty()) {
        throw framework::EArgumentException(kMsgSelecioneTituloRemessa);
    }
    QVector<TTituloNovaRemessa> selecionados;
    const TCamposRegistro linha = CamposDe(FSelecao);
    // Copies the rows out first, so that the size check and the registration work on the same
    // list, in selection order.
    for (bool ha = FSelecao.First(); ha && !FSelecao.Eof(); ha = FSelecao.Next()) {
        TTituloNovaRemessa t;
        t.Codigo = linha(QStringLiteral("REC_IDRECEBER")).toLongLong();
        t.Vencimento = linha(QStringLiteral("REC_DTVENCIMENTO")).toDate();
        t.Valor = linha(QStringLiteral("REC_VALOR")).value<platform::base::Currency>();
        t.Cliente = Texto(linha(QStringLiteral("REC_CLIRAZAOSOCIAL")));
        t.Documento = Texto(linha(QStringLiteral("CLI_CNPJCPF")));
        t.Endereco = Texto(linha(QStringLiteral("CLI_ENDERECO")));
        t.Numero = Texto(linha(QStringLiteral("CLI_ENDNUMERO")));
        t.Bairro = Texto(linha(QStringLiteral("CLI_ENDBAIRRO")));
        t.Cidade = Texto(linha(QStringLiteral("CLI_ENDCIDADE")));
        t.UnidadeFederativa = Texto(linha(QStringLiteral("CLI_ENDUF")));
        t.CEP = Texto(linha(QStringLiteral("CLI_ENDCEP")));
        selecionados << t;
    }
    FSelecao.First();
    VerificarTamanhoRemessa(selecionados);
    qint64 numero = 0;
    try {
        numero = FRepositorio->Registrar(Operador, Apelido, selecionados);
    } catch (const ERemessaIndeterminada&) {
        // After this exception a repeat could register the same titles twice, so the flag makes
        // later calls refuse and keeps the button off. No method here clears it again.
        FCadastroIndeterminado = true;
        btGerarRemessa->setEnabled(false);
        throw;
    }
    // The available titles were read before the registration and no longer tell which ones are
    // taken; closing them calls for a new search.
    FRepositorio->Disponiveis().Close();
    gridTitulos->Recarregar();
    FSelecao.Close();
    AtualizarSelecionados();
    // Goes to the new remittance and loads its titles, ready for generating its file.
    RecarregarRemessas(numero);
    return numero;
}

void TfrmBoletoGerarRemessa::VerificarTamanhoRemessa(
    const QVector<TTituloNovaRemessa>& Selecionados) {
    // A remittance is generated once and keeps its titles: one that no file can hold is refused
    // before it is registered, saying how many titles fit.
    TBoleto* modulo = FBoleto ? FBoleto : ModuloBoletoSessao();
    // Without a module or a configuration row the capacity cannot be worked out, so the check is
    // passed over and registration goes on.
    if (!modulo) {
        return;
    }
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
    if (config.Consulta().Eof()) {
        return;
    }
    const TCamposRegistro campos = CamposDe(config.Consulta());
    const QDateTime agora = QDateTime::currentDateTime();
    // The remittance does not exist yet, so its record is imitated: DATA comes from a single
    // reading of the clock and any other field from the configuration row.
    const TCamposRegistro remessa = [&campos, agora](const QString& Campo) -> QVariant {
        return Campo == QLatin1String("DATA") ? QVariant(agora) : campos(Campo);
    };
    platform::db::MemoryTable titulos;
    TitulosDaSelecao(titulos, Selecionados);
    // The count is taken from fxBoleto, so the configuration must be applied to it first.
    modulo->Configurar();
    const int cabem = TitulosQueCabemNaRemessa(modulo->fxBoleto(), remessa, titulos);
    // If 900 fit and 1000 are selected, nothing is registered and the message gives both numbers;
    // exactly 900 would pass.
    if (cabem < Selecionados.size()) {
        throw framework::EInvalidOpException(
            kMsgTitulosDemaisRemessa.arg(cabem).arg(Selecionados.size()));
    }
}

// Writes the file of the current remittance and returns the path the repository gives back. The
// checks come before the module is touched, and FRepositorio->Titulos() must hold this
// remittance's titles, which RemessaAlterada sees to.
QString TfrmBoletoGerarRemessa::GerarArquivoSelecionado() {
    const qint64 numero = RemessaSelecionada();
    // The number is passed on as an int when the file is written, so 2147483647 is the highest one
    // accepted; 0 means no remittance.
    if (numero < 1 || numero > std::numeric_limits<qint32>::max()) {
        throw framework::EArgumentOutOfRangeException(kMsgNumeroInvalidoFx);
    }
    if (FArquivoIndeterminado) {
        throw framework::EInvalidOpException(kMsgConfiraArquivo);
    }
    platform::db::MemoryTable& titulos = FRepositorio->Titulos();
    if (!titulos.Active() || titulos.IsEmpty()) {
        throw framework::EInvalidOpException(kMsgRemessaSemTitulos);
    }
    TBoleto& boleto = Modulo();
    const TCamposRegistro remessa = CamposDe(FRepositorio->Remessas());
    QString arquivo;
    try {
        // The repository runs the function that writes the temporary file and takes over from its
        // result, so an error while configuring or writing is raised inside GerarArquivo.
        arquivo = FRepositorio->GerarArquivo(numero, [&] {
            boleto.Configurar();
            // The module is shared between calls and may still hold slips from an earlier print or
            // file, which would otherwise end up in this one.
            boleto.fxBoleto().ListadeBoletos.Clear();
            AdicionarTitulosArquivoRemessa(boleto.fxBoleto(), remessa, titulos);
            return GravarArquivoRemessaTemporario(boleto.fxBoleto(), static_cast<int>(numero));
        });
    } catch (const ERemessaIndeterminada&) {
        // Blocks another attempt, for this or any other remittance, and AtualizarBotoes turns the
        // button off at once.
        FArquivoIndeterminado = true;
        AtualizarBotoes();
        throw;
    }
    // Reads the list again so that the recorded path, the green row and the slips button appear,
    // and stays on the same remittance.
    RecarregarRemessas(numero);
    return arquivo;
}

// Passes the configured folder to the repository and supplies the function that rewrites a single
// remittance. Without a configuration row there is no folder, and the result is 0.
int TfrmBoletoGerarRemessa::RecuperarArquivosRemessa() {
    QString pasta;
    {
        // The block ends the query and its connection before the recovery starts its own work on
        // the database.
        framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
        if (config.Consulta().Eof()) {
            return 0;
        }
        pasta = config.Consulta().FieldByName(QStringLiteral("DIR_ARQ_REMESSA")).AsString();
    }
    return FRepositorio->RecuperarArquivos(pasta, [this](qint64 Codigo, const QString& Arquivo) {
        // The remittance as it was registered, written again under the name it holds.
        FRepositorio->AtualizarRemessas();
        platform::db::MemoryTable& remessas = FRepositorio->Remessas();
        // The record is needed as well as the titles, because the file is built from both; a code
        // missing from the list ends the rewrite with an error.
        if (!remessas.Locate({QStringLiteral("ID_BOLETO_REMESSA")}, {Codigo})) {
            throw framework::EInvalidOpException(kMsgRemessaNaoEncontrada.arg(Codigo));
        }
        const TCamposRegistro remessa = CamposDe(remessas);
        // Loaded directly, since no grid focus is involved here to bring in this remittance's
        // titles.
        FRepositorio->CarregarTitulos(Codigo);
        TBoleto& boleto = Modulo();
        boleto.Configurar();
        TFxBoleto& fx = boleto.fxBoleto();
        fx.ListadeBoletos.Clear();
        AdicionarTitulosArquivoRemessa(fx, remessa, FRepositorio->Titulos());
        const QFileInfo info(Arquivo);
        // The held path is split into folder and name: "/remessas/a.rem" gives "/remessas" and
        // "a.rem". Set after Configurar, so that the configuration cannot replace them.
        fx.DirArqRemessa = info.path();
        fx.NomeArqRemessa = info.fileName();
        struct Restaura {
            TFxBoleto& fx;
            // Clears the fixed name even when saving throws. The module outlives this call, and a
            // name left in it would carry over to the next remittance.
            ~Restaura() { fx.NomeArqRemessa.clear(); }
        } restaura{fx};
        SalvarArquivoRemessa(fx, static_cast<int>(Codigo));
    });
}

void TfrmBoletoGerarRemessa::btRemessaGerarClick() {
    // An error leaves here before the message, so the user is told to send only a file that was
    // generated.
    const QString arquivo = GerarArquivoSelecionado();
    TMensagemControl::ShowCaixa(QStringLiteral("Arquivo de remessa gerado com sucesso.\r\n") +
                                    arquivo +
                                    QStringLiteral("\r\nEnvie o arquivo acima para o banco."),
                                QStringLiteral("Remessa"), framework::MB_ICONWARNING);
}

void TfrmBoletoGerarRemessa::btRemessaImprimirClick() {
    if (AbrirRelatorio) {
        // Passes the number of the current remittance; AtualizarBotoes keeps the button off while
        // there is none.
        AbrirRelatorio(RemessaSelecionada());
    }
}

// Prints the slips of the focused remittance from the titles already loaded for it. The button is
// on only when a file path is recorded, so slips follow the file.
void TfrmBoletoGerarRemessa::btBoletoImprimirClick() {
    TBoleto& boleto = Modulo();
    boleto.Configurar();
    framework::TConsultaComConexao config = AbrirConfiguracaoBoleto();
    // Slips left in the shared module by an earlier run would otherwise be printed along with
    // these.
    boleto.fxBoleto().ListadeBoletos.Clear();
    platform::db::MemoryTable& titulos = FRepositorio->Titulos();
    if (titulos.Active()) {
        AdicionarBoletosRemessa(boleto.fxBoleto(), CamposDe(FRepositorio->Remessas()),
                                CamposDe(config.Consulta()), titulos);
    }
    // Covers both closed titles and a remittance that yielded no slip, so an empty preview is
    // never opened.
    if (boleto.fxBoleto().ListadeBoletos.isEmpty()) {
        throw framework::EInvalidOpException(kMsgSelecioneRegistrosEmitidos);
    }
    boleto.Visualizar();
}

}  // namespace banking
