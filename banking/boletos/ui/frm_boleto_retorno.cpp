/*
 * Screen that lists bank return files, reads the chosen one into a grid, and then processes it or
 * previews its report. FRetorno holds the working state: the file names come from it, the grid
 * shows its table, and it decides whether processing is allowed. User events run through Executar,
 * which turns exceptions into an error box. Handlers change FRetorno first and then call
 * AtualizarBotoes, so that grid and buttons follow it. A file has to be loaded before it can be
 * processed, and a successful run lists the files again.
 */
#include "banking/boletos/ui/frm_boleto_retorno.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletos/ui/dica_boleto.h"
#include "banking/boletos/ui/frm_previa_titulos_compensados.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/grade_dados.h"

namespace banking {

using framework::TMensagemControl;

namespace {

const QString kDicaProcessar =
    QStringLiteral("Processar retorno|Processa os registros do arquivo de retorno bancário.");
const QString kDicaImprimir =
    QStringLiteral("Imprimir relatório|Imprime o relatório do retorno bancário.");

}  // namespace

// Builds the reader that FRetorno is constructed with. The definition is captured by value because
// the returned function outlives the reference parameter.
TProcessamentoRetornoBoleto::TLeitorRetorno LeitorRetornoBoleto(const QString& Definicao) {
    return [definicao = Definicao](bool TemConfig, const TCamposRegistro& Config,
                                   const QString& Pasta, const QString& Nome, QIODevice& Arquivo,
                                   const std::function<void(TFxBoleto&)>& AoLer) {
        TBoleto boleto(definicao);
        boleto.Configurar(TemConfig, Config);
        boleto.fxBoleto().DirArqRetorno = Pasta;
        boleto.fxBoleto().NomeArqRetorno = Nome;
        boleto.fxBoleto().LerRetorno(&Arquivo);
        // The boleto lives only for this call, so AoLer has to take what it needs before
        // returning; a kept reference would dangle.
        AoLer(boleto.fxBoleto());
    };
}

// FRetorno is built before the body runs because CriarControles binds the grid to its table.
// AtualizarBotoes comes last, as it uses the grid and both buttons. Listing the files waits for
// showEvent.
TfrmBoletoRetorno::TfrmBoletoRetorno(QWidget* parent, QString Definicao)
    : TfrmBasicaCadastroAba(parent), FRetorno(LeitorRetornoBoleto(Definicao), Definicao) {
    setObjectName(QStringLiteral("TfrmBoletoRetorno"));
    setWindowTitle(QStringLiteral("Boleto - Processa retorno"));
    DefinirTitulo(QStringLiteral("Boleto - Processa retorno"), false);
    CriarControles();
    AtualizarBotoes();
}

// Deleting a child widget also removes it from its Qt parent, so the base class does not free the
// grid a second time.
TfrmBoletoRetorno::~TfrmBoletoRetorno() {
    // The grid shows the table of FRetorno, which goes before the base class frees the children.
    delete gridTitulos;
}

void TfrmBoletoRetorno::CriarControles() {
    auto* corpo = new QHBoxLayout(tbsDados);
    corpo->setContentsMargins(8, 8, 8, 8);

    gbArquivos = new QGroupBox(QStringLiteral("Lista de Arquivos"), tbsDados);
    gbArquivos->setObjectName(QStringLiteral("gbArquivos"));
    auto* arquivos = new QVBoxLayout(gbArquivos);
    lstArquivos = new QListWidget(gbArquivos);
    lstArquivos->setObjectName(QStringLiteral("lstArquivos"));
    lstArquivos->setMinimumWidth(240);
    arquivos->addWidget(lstArquivos);
    corpo->addWidget(gbArquivos, 1);

    gbConteudo = new QGroupBox(QString::fromUtf8("Conteúdo do Arquivo"), tbsDados);
    gbConteudo->setObjectName(QStringLiteral("gbConteudo"));
    auto* conteudo = new QVBoxLayout(gbConteudo);
    gridTitulos = new platform::ui::TGradeDados(FRetorno.Titulos(), gbConteudo);
    gridTitulos->setObjectName(QStringLiteral("gridTitulos"));
    using platform::ui::TResumoColuna;
    // Each entry gives field name, caption and width, and ValorRecebido adds a sum. The field
    // names must match the table of FRetorno; btImprimirClick reads most of them by the same
    // names.
    gridTitulos->DefinirColunas({
        {QStringLiteral("Status"), QStringLiteral("Status"), 120},
        {QString::fromUtf8("Nosso Número"), QString::fromUtf8("Número Documento"), 130},
        {QString::fromUtf8("Data Crédito"), QString::fromUtf8("Data Crédito"), 90},
        {QStringLiteral("ValorRecebido"), QStringLiteral("Valor Recebido"), 100,
         TResumoColuna::rcSoma},
        {QStringLiteral("clienteCodigo"), QStringLiteral("Cod."), 60},
        {QStringLiteral("clienteNome"), QStringLiteral("Cliente"), 260},
    });
    gridTitulos->PermitirOrdenacao(false);
    gridTitulos->PermitirAgrupamento(false);
    gridTitulos->ExibirLinhaFiltro(false);
    gridTitulos->ExibirPainelAgrupamento(false);
    QHeaderView* cabecalho = gridTitulos->Visao()->horizontalHeader();
    cabecalho->setSectionsMovable(false);
    cabecalho->setSectionResizeMode(QHeaderView::Fixed);
    conteudo->addWidget(gridTitulos);
    corpo->addWidget(gbConteudo, 3);
    tbsDados->setMinimumSize(1000, 460);

    btConfirma->hide();
    btCancela->setText(QStringLiteral("Fechar"));
    btCancela->setToolTip(QStringLiteral("Fechar (Esc)"));
    btProcessar = new QPushButton(QStringLiteral("Processar"), pnBotoes);
    btProcessar->setObjectName(QStringLiteral("btProcessar"));
    DefinirDica(btProcessar, kDicaProcessar);
    btImprimir = new QPushButton(QString::fromUtf8("Relatório"), pnBotoes);
    btImprimir->setObjectName(QStringLiteral("btImprimir"));
    DefinirDica(btImprimir, kDicaImprimir);
    // If the panel's layout is not a box layout the cast gives null, and the two buttons keep
    // their default size and place.
    if (auto* botoes = qobject_cast<QBoxLayout*>(pnBotoes->layout())) {
        for (QPushButton* b : {btProcessar, btImprimir}) {
            b->setFixedSize(108, 32);
            botoes->addWidget(b);
        }
    }
    // Each call puts the second widget right after the first, so the calls form a chain: file
    // list, grid, Fechar, Processar, Relatório.
    setTabOrder(lstArquivos, gridTitulos->Visao());
    setTabOrder(gridTitulos->Visao(), btCancela);
    setTabOrder(btCancela, btProcessar);
    setTabOrder(btProcessar, btImprimir);

    // A click reads the file under the mouse; the arrow keys read the file they move to. A
    // row made current by the mouse is read when the click completes, once.
    connect(lstArquivos, &QListWidget::itemClicked, this,
            [this] { Executar([this] { lstArquivosClick(); }); });
    // The row is -1 when nothing is current, and a current row may be unselected; neither case
    // reads a file.
    connect(lstArquivos, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0 && ArquivoEscolhido() != nullptr &&
            QApplication::mouseButtons() == Qt::NoButton) {
            Executar([this] { lstArquivosClick(); });
        }
    });
    connect(btProcessar, &QPushButton::clicked, this,
            [this] { Executar([this] { btProcessarClick(); }); });
    connect(btImprimir, &QPushButton::clicked, this,
            [this] { Executar([this] { btImprimirClick(); }); });
}

void TfrmBoletoRetorno::showEvent(QShowEvent* evento) {
    TfrmBasicaCadastroAba::showEvent(evento);
    // Show events repeat, so the flag limits listing to the first one. It is set before the call,
    // so a listing that fails is not retried on the next show.
    if (!FListado) {
        FListado = true;
        Executar([this] { ListarArquivos(); });
    }
}

// Buttons and grid are refreshed before the message appears, so the screen already matches
// FRetorno behind it. Exceptions not derived from std::exception pass through.
void TfrmBoletoRetorno::Executar(const std::function<void()>& Acao) {
    try {
        Acao();
    } catch (const std::exception& e) {
        AtualizarBotoes();
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Derives everything from FRetorno, so call it after each change there. A loaded file with 0
// titles, for instance, leaves Relatório disabled.
void TfrmBoletoRetorno::AtualizarBotoes() {
    gridTitulos->Recarregar();
    btImprimir->setEnabled(FRetorno.Carregado() && FRetorno.Titulos().RecordCount() > 0);
    btProcessar->setEnabled(FRetorno.PodeProcessar());
}

// Qt can keep an item current after it is deselected; that counts as no choice and gives null.
QListWidgetItem* TfrmBoletoRetorno::ArquivoEscolhido() const {
    QListWidgetItem* item = lstArquivos->currentItem();
    return item != nullptr && item->isSelected() ? item : nullptr;
}

void TfrmBoletoRetorno::ListarArquivos() {
    // An empty folder setting is refused before anything is forgotten.
    const QStringList nomes = FRetorno.ListarArquivos();
    lstArquivos->clear();
    lstArquivos->addItems(nomes);
    AtualizarBotoes();
}

// The previous file is dropped and the screen refreshed before reading, so a failed read does not
// leave the old titles beside the new selection.
void TfrmBoletoRetorno::lstArquivosClick() {
    FRetorno.Esquecer();
    AtualizarBotoes();
    const QListWidgetItem* item = ArquivoEscolhido();
    if (item == nullptr) {
        return;
    }
    FRetorno.Ler(item->text());
    AtualizarBotoes();
}

void TfrmBoletoRetorno::btProcessarClick() {
    if (!FRetorno.Carregado() || !btProcessar->isEnabled()) {
        return;
    }
    // The name comes from the loaded file rather than the list selection, so the question names
    // what will actually be processed.
    const QString nome = QFileInfo(FRetorno.ArquivoCarregado()).fileName();
    if (TMensagemControl::ShowCaixa(
            QStringLiteral("Confirma o processamento do arquivo ") + nome + QStringLiteral("?"),
            QStringLiteral("Processar retorno"), framework::MB_YESNO) != framework::mrYes) {
        return;
    }
    try {
        FRetorno.Processar(framework::UsuarioSessao().Nome());
    } catch (...) {
        // Refreshes for any exception type, including those Executar does not catch, then rethrows
        // so that Executar can show the message.
        AtualizarBotoes();
        throw;
    }
    ListarArquivos();
    TMensagemControl::ShowCaixa(QStringLiteral("Arquivo processado com sucesso."),
                                QString::fromUtf8("Concluído"), framework::MB_OK);
}

void TfrmBoletoRetorno::btImprimirClick() {
    const QListWidgetItem* item = ArquivoEscolhido();
    if (item == nullptr) {
        // Reaches the user as an error box through Executar.
        throw framework::EArgumentException(QStringLiteral("Selecione um arquivo de retorno."));
    }
    const platform::db::MemoryTable& grade = FRetorno.Titulos();
    if (!grade.Active()) {
        return;
    }
    // Read by position, so that the grid's current row stays where it is.
    const auto campo = [&grade](int linha, const char* nome) {
        return grade.ValueAt(linha, grade.FieldIndex(QString::fromUtf8(nome)));
    };
    QVector<TTituloCompensado> linhas;
    linhas.reserve(grade.RecordCount());
    for (int i = 0; i < grade.RecordCount(); ++i) {
        TTituloCompensado t;
        t.Status = campo(i, "Status").toString();
        t.NossoNumero = campo(i, "Nosso Número").toString();
        const QVariant credito = campo(i, "Data Crédito");
        // A null credit date becomes 0, which the preview receives in place of a date.
        t.DataCredito = credito.isNull() ? 0 : platform::base::DateToTDateTime(credito.toDate());
        t.ValorRecebido = campo(i, "ValorRecebido").value<platform::base::Currency>();
        t.Cliente = campo(i, "clienteNome").toString();
        linhas.append(t);
    }
    TfrmPreviaTitulosCompensados::Exibir(item->text(), linhas);
}

// A non-null Dono becomes the Qt parent and frees the form; with null the caller owns it. The
// definition takes its default value.
framework::TfrmBasicaCadastroAba* CriarBoletoRetorno(QWidget* Dono) {
    return new TfrmBoletoRetorno(Dono);
}

}  // namespace banking
