/*
 * Reads one source document on a worker thread and shows its fields and items in a read-only
 * window. Configurar checks the rights and stores the connection, dataset and key, so it has to
 * run before AtualizarClick, which checks current rights again and starts the thread. A timer on
 * the interface thread notices the end, takes over the document or the error and deletes the
 * thread. FLeitura ties this together: while it is set, a second read is refused, cancelling is
 * enabled and closing is postponed.
 */
#include "analytics/analyses/ui/frm_central_analises_origem.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QToolBar>
#include <QVBoxLayout>

#include "analytics/analyses/core/permissoes_analise.h"
#include "analytics/analyses/store/consulta_origem_analise_firedac.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/report/display_format.h"

namespace analytics {
namespace {

// Built once on first use. Passing it explicitly keeps numbers and dates in Brazilian form
// whatever the machine's regional settings are.
const platform::base::TFormatSettings& Brasil() {
    static const platform::base::TFormatSettings br = platform::base::TFormatSettings::Brazilian();
    return br;
}

// Joins the short and the long hint with "|"; the constructor's acao splits them again into
// tooltip and status tip.
QString Dica(const char* curta, const char* longa) {
    return QString::fromUtf8(curta) + u'|' + QString::fromUtf8(longa);
}

// The grid belongs to the given parent, starts without rows and cannot be edited, since it only
// displays data.
QTableWidget* Grade(const QStringList& colunas, QWidget* pai) {
    auto* g = new QTableWidget(0, static_cast<int>(colunas.size()), pai);
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

// Runs on the interface thread and only stores the criteria; the query object is created later,
// inside run().
TLeituraOrigemAnalise::TLeituraOrigemAnalise(const QString& Conexao,
                                             const TPermissoesAnalise& Permissoes,
                                             const TChaveDocumentoAnalise& Chave,
                                             const QString& Conjunto)
    : FConexao(Conexao), FConjunto(Conjunto), FPermissoes(Permissoes), FChave(Chave) {}

// Runs on the worker thread and leaves its outcome in Documento or Erro, which the window reads
// only once the thread has finished, so no lock is needed. The exceptions are turned into text
// here because one escaping from run() would end the program.
void TLeituraOrigemAnalise::run() {
    try {
        TConsultaOrigemAnaliseFireDAC consulta(FConexao);
        TDocumentoOrigemAnalise documento;
        // The lambda lets the query ask whether requestInterruption was called, which is how both
        // cancelling and closing stop a read.
        ConsultarOrigemAnalise(
            &consulta, FPermissoes, FConjunto, documento,
            [this] { return isInterruptionRequested(); }, FChave);
        // Assigned only after the whole read succeeded, so a cancelled or failed one never hands
        // over a half-filled document.
        Documento = documento;
    } catch (const framework::EAbort&) {
        // This handler stands first so that a cancelled read gets its own wording instead of the
        // exception's.
        Erro = QStringLiteral("Consulta da origem cancelada.");
    } catch (const platform::base::EErro& e) {
        Erro = e.Mensagem();
    } catch (const std::exception& e) {
        Erro = QString::fromUtf8(e.what());
    }
}

// Works the rights out from the session user on each call, asking for one menu permission at a
// time, so a later call reflects what the user may do then.
TPermissoesAnalise PermissoesUsuarioSessaoAnalise() {
    const framework::TUsuario& u = framework::UsuarioSessao();
    return PermissoesCentralAnalises([&u](const QString& menu) { return u.Permissao(menu); },
                                     u.Codigo());
}

TfrmCentralAnalisesOrigem::TfrmCentralAnalisesOrigem(QWidget* parent,
                                                     TFontePermissoesAnalise Permissoes)
    : TfrmBasico(parent), FFontePermissoes(std::move(Permissoes)) {
    setObjectName(QStringLiteral("TfrmCentralAnalisesOrigem"));
    setWindowTitle(QStringLiteral("Consulta da origem"));
    // Closing destroys the window, which is why closeEvent refuses to close while a read is still
    // running.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);

    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("GerenciadorBarra"));
    barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each action gets an object name besides its text. The part of the hint before "|" becomes
    // the tooltip and the rest the status tip.
    const auto acao = [&](const char* nome, const char* texto, const char* dica) {
        auto* a = barra->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        const QString d = Dica(texto, dica);
        a->setToolTip(d.section(u'|', 0, 0));
        a->setStatusTip(d.section(u'|', 1));
        return a;
    };
    AcaoFechar = acao("AcaoFechar", "Fechar consulta da origem",
                      "Fecha a consulta atual e retorna à tela anterior.");
    AcaoAtualizar = acao("AcaoAtualizar", "Atualizar origem",
                         "Consulta novamente os dados com os critérios atuais.");
    AcaoCancelar =
        acao("AcaoCancelar", "Cancelar consulta da origem", "Interrompe a consulta em andamento.");
    layout->addWidget(barra);

    lbTitulo = new QLabel(QStringLiteral("Consulta da origem"), this);
    lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
    lbContexto = new QLabel(this);
    lbContexto->setObjectName(QStringLiteral("lbContexto"));
    lbContexto->setWordWrap(true);
    layout->addWidget(lbTitulo);
    layout->addWidget(lbContexto);

    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    tabDocumento = new QWidget(Paginas);
    tabDocumento->setObjectName(QStringLiteral("tabDocumento"));
    auto* l1 = new QVBoxLayout(tabDocumento);
    gridCampos =
        Grade({QString::fromUtf8("Informação"), QStringLiteral("Valor na origem")}, tabDocumento);
    gridCampos->setObjectName(QStringLiteral("gridCampos"));
    l1->addWidget(gridCampos);
    tabItens = new QWidget(Paginas);
    tabItens->setObjectName(QStringLiteral("tabItens"));
    auto* l2 = new QVBoxLayout(tabItens);
    // The order of these nine columns must match the list of texts built in MostrarDocumento,
    // which fills cells by position.
    gridItens = Grade(
        {QStringLiteral("Item"), QStringLiteral("Produto"), QString::fromUtf8("Descrição atual"),
         QStringLiteral("Unidade"), QStringLiteral("Quantidade"),
         QString::fromUtf8("Valor unitário"), QStringLiteral("Desconto registrado"),
         QStringLiteral("Total registrado"), QString::fromUtf8("Situação do item")},
        tabItens);
    gridItens->setObjectName(QStringLiteral("gridItens"));
    l2->addWidget(gridItens);
    Paginas->addTab(tabDocumento, QStringLiteral("Documento"));
    Paginas->addTab(tabItens, QStringLiteral("Itens do documento completo"));
    Paginas->setCurrentWidget(tabDocumento);
    layout->addWidget(Paginas, 1);

    lbEstado = new QLabel(QStringLiteral("Aguardando consulta"), this);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setWordWrap(true);
    layout->addWidget(lbEstado);

    Relogio = new QTimer(this);
    // Checked ten times a second, so a result appears at most about 100 ms after the thread ends.
    // The timer stays stopped until a read begins.
    Relogio->setInterval(100);
    connect(Relogio, &QTimer::timeout, this, &TfrmCentralAnalisesOrigem::RelogioTimer);
    connect(AcaoFechar, &QAction::triggered, this, &TfrmCentralAnalisesOrigem::FecharClick);
    connect(AcaoAtualizar, &QAction::triggered, this, &TfrmCentralAnalisesOrigem::AtualizarClick);
    connect(AcaoCancelar, &QAction::triggered, this, &TfrmCentralAnalisesOrigem::CancelarClick);
    AtualizarAcoes();
}

// Destroying a QThread that is still running aborts the program, so the read is interrupted and
// waited for first. The wait blocks the interface until the query notices the request.
TfrmCentralAnalisesOrigem::~TfrmCentralAnalisesOrigem() {
    Relogio->stop();
    if (FLeitura) {
        FLeitura->requestInterruption();
        FLeitura->wait();
        delete FLeitura;
        FLeitura = nullptr;
    }
}

void TfrmCentralAnalisesOrigem::Configurar(const QString& Conexao, const QString& Conjunto,
                                           const TPermissoesAnalise& Permissoes,
                                           const TChaveDocumentoAnalise& Chave) {
    // Checked before anything is assigned, so a refusal by exception leaves the previous criteria
    // untouched. No read starts here.
    VerificarOrigemPermitida(Permissoes, Conjunto, Chave);
    FConexao = Conexao;
    FConjunto = Conjunto;
    FChave = Chave;
    AtualizarAcoes();
}

void TfrmCentralAnalisesOrigem::AtualizarAcoes() {
    AcaoAtualizar->setEnabled(!FLeitura);
    AcaoCancelar->setEnabled(FLeitura != nullptr);
}

// Empties the window before each read, so a failed one cannot leave the previous document under a
// new message. The items page stays hidden until a document with items arrives.
void TfrmCentralAnalisesOrigem::Limpar() {
    gridCampos->setRowCount(0);
    gridItens->setRowCount(0);
    FDocumento = TDocumentoOrigemAnalise();
    Paginas->setTabVisible(Paginas->indexOf(tabItens), false);
    lbTitulo->setText(QStringLiteral("Consulta da origem"));
    lbContexto->setText(QStringLiteral("Dados atuais do documento completo, somente leitura."));
}

void TfrmCentralAnalisesOrigem::AtualizarClick() {
    if (FLeitura) {
        return;
    }
    Limpar();
    try {
        // The rights as they are now: one withdrawn since the list was read counts.
        const TPermissoesAnalise permissoes =
            FFontePermissoes ? FFontePermissoes() : TPermissoesAnalise();
        // Without a source of rights a default-constructed set is checked. A refusal throws before
        // FLeitura is created, so the handler below has no thread to clean up and refreshing stays
        // possible.
        VerificarOrigemPermitida(permissoes, FConjunto, FChave);
        FLeitura = new TLeituraOrigemAnalise(FConexao, permissoes, FChave, FConjunto);
        Relogio->start();
        lbEstado->setText(QStringLiteral("Consultando a origem..."));
        // Needs FLeitura already set to swap the two actions. The thread starts last, once the
        // timer and the screen are ready for it.
        AtualizarAcoes();
        FLeitura->start();
    } catch (const platform::base::EErro& e) {
        lbEstado->setText(QString::fromUtf8("Consulta da origem indisponível."));
        framework::TMensagemControl::ShowAviso(QStringLiteral("Consulta da origem"), e.Mensagem());
    }
}

void TfrmCentralAnalisesOrigem::CancelarClick() {
    if (!FLeitura) {
        return;
    }
    // Only asks the thread to stop. FLeitura stays set, and the actions stay as they are, until
    // the timer sees the thread finished.
    FLeitura->requestInterruption();
    lbEstado->setText(QStringLiteral("Cancelando consulta da origem..."));
}

void TfrmCentralAnalisesOrigem::FecharClick() {
    framework::FecharJanelaOuAba(this);
}

void TfrmCentralAnalisesOrigem::RelogioTimer() {
    if (!FLeitura || !FLeitura->isFinished()) {
        return;
    }
    Relogio->stop();
    // isFinished can already be true while the thread is still winding down; waiting makes the
    // delete below valid.
    FLeitura->wait();
    if (!FLeitura->Erro.isEmpty()) {
        lbEstado->setText(FLeitura->Erro);
    } else {
        FDocumento = FLeitura->Documento;
        MostrarDocumento();
    }
    delete FLeitura;
    // Cleared before the actions are updated and before the postponed close, because closeEvent
    // would refuse again while FLeitura is set.
    FLeitura = nullptr;
    AtualizarAcoes();
    if (FFecharDepois) {
        framework::FecharJanelaOuAba(this);
    }
}

void TfrmCentralAnalisesOrigem::MostrarDocumento() {
    using platform::report::FormatDateTime;
    using platform::report::FormatFloat;
    gridCampos->setRowCount(static_cast<int>(FDocumento.Campos.size()));
    for (int i = 0; i < FDocumento.Campos.size(); ++i) {
        gridCampos->setItem(i, 0, new QTableWidgetItem(FDocumento.Campos[i].Rotulo));
        gridCampos->setItem(i, 1, new QTableWidgetItem(FDocumento.Campos[i].Valor));
    }
    // The rows must exist before setItem, which ignores positions outside the table. The table
    // then owns the items.
    gridItens->setRowCount(static_cast<int>(FDocumento.Itens.size()));
    // For example, 1234.5 becomes "R$ 1.234,50". Quantities use up to four optional decimals
    // instead, so 2.5 shows as "2,5".
    const auto moeda = [](platform::base::Currency c) {
        return FormatFloat(QStringLiteral("R$ #,##0.00"), c, Brasil());
    };
    for (int i = 0; i < FDocumento.Itens.size(); ++i) {
        const TItemDocumentoOrigemAnalise& it = FDocumento.Itens[i];
        const QStringList textos = {
            QString::number(it.Item),
            QString::number(it.Produto),
            it.Descricao,
            it.Unidade,
            FormatFloat(QStringLiteral("#,##0.####"), it.Quantidade, Brasil()),
            moeda(it.Unitario),
            moeda(it.Desconto),
            moeda(it.Total),
            it.Situacao};
        for (int c = 0; c < textos.size(); ++c) {
            gridItens->setItem(i, c, new QTableWidgetItem(textos[c]));
        }
    }
    if (gridCampos->rowCount() > 0) {
        gridCampos->setCurrentCell(0, 0);
    }
    if (gridItens->rowCount() > 0) {
        gridItens->setCurrentCell(0, 0);
    }
    // A document without items shows only its fields page.
    Paginas->setTabVisible(Paginas->indexOf(tabItens), !FDocumento.Itens.isEmpty());
    Paginas->setCurrentWidget(tabDocumento);
    lbTitulo->setText(FDocumento.Titulo);
    lbContexto->setText(FDocumento.Empresa + QString::fromUtf8(" · ") + FDocumento.Contexto);
    // Shows the time recorded with the document, not the time of display. In the pattern "nn"
    // stands for minutes, because "mm" is the month.
    lbEstado->setText(QString::fromUtf8("Posição atual consultada em ") +
                      FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"),
                                     platform::base::TDateTimeToDateTime(FDocumento.ConsultadoEm),
                                     Brasil()));
}

void TfrmCentralAnalisesOrigem::closeEvent(QCloseEvent* evento) {
    if (FLeitura) {
        // Closing during a read cancels it; the timer closes once the thread has ended.
        FFecharDepois = true;
        // The event is ignored, so the window stays alive for the timer to collect the thread;
        // RelogioTimer then closes it again, this time with FLeitura null.
        FLeitura->requestInterruption();
        lbEstado->setText(QStringLiteral("Cancelando consulta da origem..."));
        evento->ignore();
        return;
    }
    FFecharOK = true;
    TfrmBasico::closeEvent(evento);
}

}  // namespace analytics
