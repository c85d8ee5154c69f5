/*
 * Creates an inventory count from the product stock or from count files in a folder. The
 * constructor builds a source panel and a pending-codes panel, and wires the reading's progress to
 * the wait window. Importar passes the chosen source and date to FControle and turns the returned
 * TResultado into a message, the pending panel or a close. Codes without a product are resolved
 * one by one in that panel, and Importar then runs a second time to write. FLendoArquivos holds
 * the window open during a run, and FAvisado limits fechada to one emission.
 */
#include "products/inventory/ui/frm_inventario_importacao.h"

#include "framework/login/ui/frm_login.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "products/product/core/versao_cadastro_produtos.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "products/search/ui/frm_produto_busca.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using TResultado = TControleImportacaoInventario::TResultado;

// Both panels are built up front and one is shown at a time: pnOrigem first, pnPendencias only
// after a reading leaves codes without a product. The folder and product dialogs sit in
// replaceable functions, so the handlers can run without opening a real dialog.
TfrmInventarioImportacao::TfrmInventarioImportacao(QWidget* parent, const QString& Definicao)
    : framework::TfrmBasicaBranco(parent), FControle(Definicao) {
    setObjectName(QStringLiteral("frmInventarioImportacao"));
    const QString titulo = QString::fromUtf8("Importação de Inventário");
    setWindowTitle(titulo);
    lbDescTela->setText(titulo);
    btConfirma->setText(QStringLiteral("Importar"));
    auto* corpo = new QVBoxLayout(pnCorpo);
    pnOrigem = new QWidget(pnCorpo);
    auto* origem = new QVBoxLayout(pnOrigem);
    origem->setContentsMargins(0, 0, 0, 0);
    rbEstoque =
        new QRadioButton(QStringLiteral("Importar apartir do Estoque de produtos"), pnOrigem);
    rbEstoque->setObjectName(QStringLiteral("rbEstoque"));
    // Checked before the toggled signals are connected, because OrigemAlterada uses edPasta and
    // btProcurar, which do not exist yet at this point. The call at the end of the constructor
    // sets their first state.
    rbEstoque->setChecked(true);
    rbPDV = new QRadioButton(
        QString::fromUtf8("Importar apartir dos arquivos de Inventário do PDV"), pnOrigem);
    rbPDV->setObjectName(QStringLiteral("rbPDV"));
    rbColetor = new QRadioButton(
        QStringLiteral("Importar apartir dos arquivos do coletor de dados"), pnOrigem);
    rbColetor->setObjectName(QStringLiteral("rbColetor"));
    for (QRadioButton* r : {rbEstoque, rbPDV, rbColetor}) {
        origem->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this] { OrigemAlterada(); });
    }
    auto* f = new QFormLayout;
    auto* linha = new QHBoxLayout;
    edPasta = new QLineEdit(pnOrigem);
    edPasta->setObjectName(QStringLiteral("edPasta"));
    // Read-only, so the user changes the folder through btProcurar and cannot type a path.
    edPasta->setReadOnly(true);
    edPasta->setMinimumWidth(380);
    btProcurar = new QPushButton(QStringLiteral("Procurar..."), pnOrigem);
    btProcurar->setObjectName(QStringLiteral("btProcurar"));
    // Inside a QDialog a push button is auto-default, so Enter could open the folder dialog
    // instead of confirming. The three pending buttons are set the same way.
    btProcurar->setAutoDefault(false);
    linha->addWidget(edPasta, 1);
    linha->addWidget(btProcurar);
    f->addRow(QString::fromUtf8("Diretório"), linha);
    edData = new platform::ui::TEditorData(pnOrigem);
    edData->setObjectName(QStringLiteral("edData"));
    // The date starts empty, which makes the user state it: Importar refuses to run until it is
    // filled.
    edData->Limpar();
    f->addRow(QString::fromUtf8("Data do inventário"), edData);
    origem->addLayout(f);
    lbProgresso = new QLabel(QStringLiteral("  ..."), pnOrigem);
    lbProgresso->setObjectName(QStringLiteral("lbProgresso"));
    origem->addWidget(lbProgresso);
    pbProgresso = new QProgressBar(pnOrigem);
    pbProgresso->setValue(0);
    origem->addWidget(pbProgresso);
    corpo->addWidget(pnOrigem);

    pnPendencias = new QWidget(pnCorpo);
    pnPendencias->setObjectName(QStringLiteral("pnPendencias"));
    auto* p = new QVBoxLayout(pnPendencias);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(new QLabel(QStringLiteral("Produtos pendentes do coletor"), pnPendencias));
    lsPendencias = new QListWidget(pnPendencias);
    lsPendencias->setObjectName(QStringLiteral("lsPendencias"));
    lsPendencias->setMinimumSize(560, 200);
    p->addWidget(lsPendencias);
    auto* botoes = new QHBoxLayout;
    btVincular = new QPushButton(QStringLiteral("Vincular produto"), pnPendencias);
    btVincular->setObjectName(QStringLiteral("btVincular"));
    btConsultar = new QPushButton(QString::fromUtf8("Consultar novamente o código"), pnPendencias);
    btConsultar->setObjectName(QStringLiteral("btConsultar"));
    btCadastrar = new QPushButton(QStringLiteral("Cadastrar produto"), pnPendencias);
    btCadastrar->setObjectName(QStringLiteral("btCadastrar"));
    for (QPushButton* b : {btVincular, btConsultar, btCadastrar}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    p->addLayout(botoes);
    // Hidden explicitly, since Importar reads isHidden() on this panel to tell the first pass,
    // which reads files, from a later one.
    pnPendencias->hide();
    corpo->addWidget(pnPendencias);

    connect(btVincular, &QPushButton::clicked, this, [this] { VincularProdutoClick(); });
    connect(btConsultar, &QPushButton::clicked, this, [this] { ConsultarNovamenteClick(); });
    connect(btCadastrar, &QPushButton::clicked, this, [this] {
        try {
            CadastrarProdutoClick();
        } catch (const std::exception& e) {
            TMensagemControl::ShowErro(platform::db::ErrorText(e));
        }
    });
    EscolherPasta = [this] {
        return QFileDialog::getExistingDirectory(
            this, QString::fromUtf8(
                      "Informe o diretório onde se encontra os arquivos que deseja importar:"));
    };
    BuscarProduto = [this](int& Codigo) {
        return TfrmProdutoBusca::Selecionar(this, TTipoProdutoBusca::tpbSemRestricao, {}, Codigo);
    };
    connect(btProcurar, &QPushButton::clicked, this, [this] {
        // An empty result means the folder dialog was cancelled, and the folder already shown is
        // then kept.
        const QString pasta = EscolherPasta ? EscolherPasta() : QString();
        if (!pasta.isEmpty())
            edPasta->setText(pasta);
    });
    // The reading's steps go to the wait window; its cancel button stops the reading.
    FControle.Leitura().DefinirEtapa(
        [this](const QString& Etapa, const QString& Mensagem, int Total, int Posicao) {
            // With no wait window open there is nothing to update or cancel, so true lets the
            // reading go on.
            const auto esperas = TMensagemControl::Esperas();
            if (esperas.isEmpty())
                return true;
            // The most recent wait is taken as the reading's own, so Importar must open it before
            // calling ImportarArquivos.
            const auto id = esperas.last().Id;
            TMensagemControl::AtualizarEtapa(id, Etapa, Mensagem, Posicao, Total);
            // A maximum of 0 would turn the bar into a busy indicator, and QProgressBar ignores
            // values beyond its maximum, so both are clamped. With Total 0 and Posicao 3 the bar
            // shows 1 of 1.
            pbProgresso->setMaximum(std::max(Total, 1));
            pbProgresso->setValue(std::min(Posicao, std::max(Total, 1)));
            // False asks the reading to stop, which Importar later sees as TResultado::Cancelado.
            return !TMensagemControl::CancelamentoSolicitado(id);
        });
    // Closing in any way (the dialog's result or the window's close) tells the list once.
    connect(this, &QDialog::finished, this, [this] {
        // closeEvent tests and sets the same flag, so whichever path comes first emits and the
        // other stays silent.
        if (!FAvisado) {
            FAvisado = true;
            emit fechada(FImportado);
        }
    });
    OrigemAlterada();
}

TfrmInventarioImportacao::~TfrmInventarioImportacao() = default;

// Only the two file sources need a folder. Switching between radio buttons fires toggled on both
// the old and the new one, so this runs twice per change and must give the same result each time.
void TfrmInventarioImportacao::OrigemAlterada() {
    const bool arquivos = !rbEstoque->isChecked();
    edPasta->setEnabled(arquivos);
    btProcurar->setEnabled(arquivos);
}

// Builds a structured error: Texto is the main sentence, Codigo identifies the failure, Detalhes
// carries the technical cause and Orientacao tells the user what to do next.
void TfrmInventarioImportacao::Falhar(const QString& Texto, const QString& Codigo,
                                      const QString& Detalhes, const QString& Orientacao) {
    framework::TMensagem m = framework::TMensagem::Criar(framework::TTipoMensagem::tmErro,
                                                         kTituloImportacaoInventario, Texto);
    m.Codigo = Codigo;
    m.Detalhes = Detalhes;
    m.Orientacao = Orientacao;
    TMensagemControl::ShowMensagem(m);
}

// Runs one pass of the import. A stock import takes a single pass, while a file import with
// unknown codes returns false with the pending panel open and needs another call once they are
// resolved.
bool TfrmInventarioImportacao::Importar() {
    // After a write whose outcome is unknown, repeating it could create the count twice, so the
    // call ends here without a message.
    if (FControle.GravacaoNaoConfirmada())
        return false;
    // Checked before the flag and the buttons change, so this early return has nothing to restore.
    if (edData->Vazio()) {
        edData->setFocus();
        TMensagemControl::ShowAviso(kTituloImportacaoInventario,
                                    QString::fromUtf8("Informe a data do inventário."));
        return false;
    }
    // From here btCancelaClick and closeEvent refuse to close. The wait windows and messages below
    // may process events, and the window must outlive the run.
    FLendoArquivos = true;
    btConfirma->setEnabled(false);
    btCancela->setEnabled(false);
    bool gravado = false;
    if (rbEstoque->isChecked()) {
        const auto espera = TMensagemControl::IniciarEspera(
            QString::fromUtf8("Aguarde a importação do estoque de produtos."), 0, 0, true);
        const TResultado r = FControle.ImportarEstoque(edData->Data());
        TMensagemControl::ConcluirEspera(espera);
        gravado = r == TResultado::Gravado;
        if (r == TResultado::Falhou)
            Falhar(QString::fromUtf8("Não foi possível confirmar a importação do estoque."),
                   QStringLiteral("INVENTARIO.ESTOQUE"), FControle.UltimoErro(),
                   QString::fromUtf8("Confira a lista antes de repetir a operação."));
    } else {
        const bool texto = rbColetor->isChecked();
        // The panel is still hidden on the first pass. Once it is showing, the lines have already
        // been read and this pass only has to write them, so no reading wait is opened.
        const bool leitura = pnPendencias->isHidden();
        framework::TIdEspera espera = 0;
        if (leitura)
            espera = TMensagemControl::IniciarEsperaCancelavel(
                QString::fromUtf8("Aguarde a leitura dos arquivos do inventário."), 0, 0, true);
        // On the second pass the folder and date come from the same fields, which are hidden by
        // then but keep their values.
        const TResultado r = FControle.ImportarArquivos(texto, edPasta->text(), edData->Data());
        if (leitura)
            TMensagemControl::ConcluirEspera(espera);
        const auto& falha = FControle.Leitura().Falha();
        switch (r) {
            case TResultado::Gravado:
                gravado = true;
                ExibirResumo(true);
                break;
            // Nothing has been written yet: gravado stays false, so the window remains open on the
            // pending panel.
            case TResultado::Pendente:
                ExibirPendencias();
                break;
            case TResultado::Cancelado:
                ExibirResumo(false);
                break;
            case TResultado::NadaLido:
                // The controller reports why nothing was read only as text, so the two known
                // reasons are recognised by comparing messages. Changing how UltimoErro is filled
                // would send them to the summary instead.
                if (FControle.UltimoErro() == TImportacaoColetor::MensagemSemPasta())
                    TMensagemControl::ShowCaixa(TImportacaoColetor::MensagemSemPasta(),
                                                QString::fromUtf8("Diretório"),
                                                framework::MB_ICONERROR);
                else if (FControle.UltimoErro() == TImportacaoColetor::MensagemNenhumArquivo())
                    TMensagemControl::ShowCaixa(TImportacaoColetor::MensagemNenhumArquivo(),
                                                QStringLiteral("Arquivos."),
                                                framework::MB_ICONINFORMATION);
                else
                    ExibirResumo(false);
                break;
            case TResultado::Falhou:
                // Two failures share this result. If the write was not confirmed the count may
                // exist, so the user is told to check the list; otherwise the reading failed and
                // its own code and details are shown.
                if (FControle.GravacaoNaoConfirmada())
                    Falhar(
                        QString::fromUtf8("Não foi possível confirmar a importação das contagens."),
                        QStringLiteral("INVENTARIO.IMPORTAR"), FControle.UltimoErro(),
                        QString::fromUtf8("Confira a lista antes de repetir a operação. O "
                                          "reenvio nesta tela está bloqueado."));
                else
                    Falhar(QString::fromUtf8("Não foi possível concluir a leitura dos arquivos."),
                           falha.Codigo, falha.Detalhes,
                           QString::fromUtf8("Confira o arquivo indicado nos detalhes. Nenhuma "
                                             "contagem desta leitura foi gravada."));
                break;
            case TResultado::Bloqueado:
                break;
        }
    }
    // Only ever set, never cleared, because fechada reports it when the window closes.
    if (gravado)
        FImportado = true;
    // Must be cleared before FecharCom below, since a close event arriving while it is set is
    // ignored.
    FLendoArquivos = false;
    // Asks the controller instead of simply enabling: pending codes or an unconfirmed write must
    // keep the button off.
    btConfirma->setEnabled(FControle.PodeImportar());
    btCancela->setEnabled(true);
    if (FImportado)
        FecharCom(QDialog::Accepted);
    return gravado;
}

// Shows the rejected lines first, if there are any, then one closing message. Gravado decides how
// the prepared lines are counted, as successes exist only after a write.
void TfrmInventarioImportacao::ExibirResumo(bool Gravado) {
    const TImportacaoColetor& l = FControle.Leitura();
    const TResumoImportacaoInventario& r = l.Resumo();
    if (!l.Rejeitadas().isEmpty())
        TMensagemControl::ShowRelatorioTexto(QString::fromUtf8("Erros de importação do inventário"),
                                             l.Rejeitadas().join(QStringLiteral("\r\n")));
    // A cancelled reading wrote nothing, so pending and prepared lines are added up as not
    // written: 4 pending and 3 prepared show as 7.
    if (l.Cancelada()) {
        framework::TMensagem m = framework::TMensagem::Criar(
            framework::TTipoMensagem::tmAviso, kTituloImportacaoInventario,
            QStringLiteral("Leitura cancelada. Nenhuma contagem foi gravada."));
        m.Orientacao =
            QStringLiteral("Linhas lidas: %1. Linhas sem gravar: %2. Linhas rejeitadas: %3.")
                .arg(r.Total())
                .arg(r.FPendentes + r.FPreparadas)
                .arg(r.FRejeitadas);
        TMensagemControl::ShowMensagem(m);
        return;
    }
    TMensagemControl::ShowResultado(kTituloImportacaoInventario, r.Total(), r.Sucessos(Gravado),
                                    r.Avisos(Gravado), r.FRejeitadas, l.TextoResumo(Gravado));
}

// The source panel is hidden, not destroyed, because the next Importar still reads the radio
// buttons, the folder and the date from it.
void TfrmInventarioImportacao::ExibirPendencias() {
    pnOrigem->hide();
    pnPendencias->show();
    AtualizarPendencias();
}

// Rebuilds the list and the button states from the controller. It must run after every change to
// the pending codes, since the handlers use the list row as the index into Pendencias().
void TfrmInventarioImportacao::AtualizarPendencias() {
    lsPendencias->clear();
    const bool ha = !FControle.Leitura().Pendencias().isEmpty();
    if (ha)
        lsPendencias->addItems(FControle.Leitura().LinhasPendencias());
    else
        lsPendencias->addItem(
            QStringLiteral("Pendências resolvidas. Clique em Importar para gravar."));
    // With nothing pending this selects the informational line. The handlers compare the row with
    // Pendencias().size(), so row 0 against size 0 does nothing.
    lsPendencias->setCurrentRow(0);
    btVincular->setEnabled(ha);
    btConsultar->setEnabled(ha);
    framework::TPermissoesCadastroSimples permissoes;
    bool exportar = false;
    // Registering a product needs access to the product menu and also the right to include; with
    // only one of them the button stays off.
    const bool podeIncluir =
        framework::PermissoesMenuUsuario(kMenuProdutos, permissoes, exportar) &&
        permissoes.Contem(framework::TAcaoCadastroSimples::csIncluir);
    btCadastrar->setEnabled(ha && podeIncluir);
    btConfirma->setEnabled(FControle.PodeImportar());
}

void TfrmInventarioImportacao::VincularProdutoClick() {
    const int i = lsPendencias->currentRow();
    if (i < 0 || i >= FControle.Leitura().Pendencias().size())
        return;
    int codigo = 0;
    // A cancelled search or a code of 0 leaves the pending entry as it was.
    if (BuscarProduto && BuscarProduto(codigo) && codigo > 0) {
        FControle.Leitura().ResolverPendencia(i, codigo);
        AtualizarPendencias();
    }
}

void TfrmInventarioImportacao::ConsultarNovamenteClick() {
    const int i = lsPendencias->currentRow();
    if (i < 0 || i >= FControle.Leitura().Pendencias().size())
        return;
    // Useful after the product or its barcode has been registered meanwhile: a match resolves the
    // entry, and a miss leaves it pending with a warning.
    if (FControle.ConsultarNovamente(i)) {
        AtualizarPendencias();
        return;
    }
    TMensagemControl::ShowAviso(
        kTituloImportacaoInventario,
        QString::fromUtf8("Nenhum produto corresponde ao código do coletor. "
                          "Selecione Vincular produto para escolher "
                          "manualmente."));
}

// Steps aside for the product register. Hiding does not finish the dialog, so fechada is not
// emitted and the lines already read stay in FControle until RetomarPendencias.
void TfrmInventarioImportacao::CadastrarProdutoClick() {
    hide();
    FAguardandoProduto = true;
    try {
        TfrmProdutoManutencao::AbrirPeloSeletor(framework::JanelaPrincipal(), 0);
    } catch (...) {
        // If the register cannot open, nobody would bring this window back, so it is shown again
        // before the error goes on to the click handler, which displays it.
        FAguardandoProduto = false;
        show();
        throw;
    }
}

// Does nothing unless CadastrarProdutoClick hid the window. The new product is not looked up here:
// the code stays pending until the user consults or links it.
void TfrmInventarioImportacao::RetomarPendencias() {
    if (!FAguardandoProduto)
        return;
    FAguardandoProduto = false;
    show();
    raise();
    activateWindow();
}

void TfrmInventarioImportacao::btConfirmaClick() {
    Importar();
}

void TfrmInventarioImportacao::btCancelaClick() {
    if (FLendoArquivos)
        return;
    FecharCom(QDialog::Rejected);
}

// Covers the window's close button, which does not pass through btCancelaClick. The base class
// runs first because it may refuse the close, or finish the dialog and so set FAvisado.
void TfrmInventarioImportacao::closeEvent(QCloseEvent* Evento) {
    if (FLendoArquivos) {
        Evento->ignore();
        return;
    }
    framework::TfrmBasicaBranco::closeEvent(Evento);
    if (Evento->isAccepted() && !FAvisado) {
        FAvisado = true;
        emit fechada(FImportado);
    }
}

}  // namespace products
