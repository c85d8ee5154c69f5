/*
 * Carries out the product tab's commands on the editing session the tab holds. A command finds the
 * session row behind the grid row, changes the session and then reloads the grid or picture from
 * it, so the screen shows what the session accepted. Most session errors end in a message box
 * instead of leaving the handler. Without a session the commands that need one do nothing. The
 * event filter ties keyboard and focus events of the grids and memos to the same path.
 */
#include "products/product/ui/frm_produto_cadastro_aba.h"

// The product sheet's commands: the picture, the detail grids' edits, the GTIN query and the search
// on the internet.
#include "products/product/ui/frm_produto_cadastro_aba_apoio.h"

#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_launcher.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "products/search/store/busca_produto.h"
#include "products/search/ui/frm_produto_busca.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "tax/rtc/ui/frm_rtc_busca.h"
#include "tax/seletores/ui/frm_seletores_fiscais.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace products {

using framework::TMensagemControl;
using platform::db::RowState;
using namespace mensagens_ficha_produto;
using namespace apoio_ficha_produto;

namespace {

// Base address used when the PRODUTO section of the configuration has no EnderecoBuscaInternet
// entry.
const QString kBuscaInternetPadrao = QStringLiteral("https://www.google.com/search");

}  // namespace

// ---- picture --------------------------------------------------------------------------------

QLineEdit* TfrmProdutoCadastroAba::Resultado(int Indice) const {
    // Montar names the figures edResultado0 to edResultado8 in the order of its list, so index 3
    // gives the total cost. An index outside that range finds nothing and the result is null.
    return findChild<QLineEdit*>(QStringLiteral("edResultado%1").arg(Indice));
}

QByteArray TfrmProdutoCadastroAba::Imagem() const {
    if (!FSessao)
        return {};
    platform::db::CachedTable& t = FSessao->ObterDetalhe(TDetalheProduto::dpFoto);
    // A deleted row stays in the cached table with the state Deleted, so the first row in any
    // other state holds the current picture.
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != RowState::Deleted)
            return t.Value(r, QStringLiteral("IMAGEM")).toByteArray();
    return {};
}

// Replaces or removes the session's picture: empty bytes delete its row, others go into the
// existing row or a new one.
void TfrmProdutoCadastroAba::DefinirImagem(const QByteArray& Bytes) {
    if (!FSessao)
        return;
    try {
        // Checked before the session is touched, so a refused picture leaves the current one in
        // place. Empty bytes skip the check because they mean removal.
        if (!Bytes.isEmpty() && QImage::fromData(Bytes).isNull())
            throw platform::db::DbError(kImagemInvalida);
        platform::db::CachedTable& t = FSessao->ObterDetalhe(TDetalheProduto::dpFoto);
        int linha = -1;
        // Stops at the first row not deleted. With row 0 deleted and row 1 live, linha ends as 1;
        // with no live row it stays -1 and a new row is created below.
        for (int r = 0; r < t.RowCount() && linha < 0; ++r)
            if (t.State(r) != RowState::Deleted)
                linha = r;
        if (Bytes.isEmpty()) {
            if (linha >= 0)
                FSessao->ExcluirLinha(TDetalheProduto::dpFoto, linha);
        } else {
            if (linha < 0)
                linha = FSessao->NovaLinha(TDetalheProduto::dpFoto);
            FSessao->DefinirValorDetalhe(TDetalheProduto::dpFoto, linha, QStringLiteral("IMAGEM"),
                                         Bytes);
        }
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
    // Runs after an error too, so the label goes back to what the session really holds.
    MostrarImagem();
}

void TfrmProdutoCadastroAba::CarregarImagemDeArquivo() {
    const QString arquivo =
        QFileDialog::getOpenFileName(this, QStringLiteral("Imagem da mercadoria"), QString(),
                                     QStringLiteral("Imagens (*.jpg *.jpeg *.png *.bmp)"));
    // An empty name means the dialog was cancelled. It must not reach DefinirImagem, where empty
    // bytes would remove the picture.
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        TMensagemControl::ShowErro(
            QString::fromUtf8("Não foi possível ler o arquivo %1.").arg(arquivo));
        return;
    }
    DefinirImagem(f.readAll());
}

// Draws the session's picture into the label, or the caption when there is none or Qt cannot
// decode it. It reads the bytes again on each call, so each zoom step scales from the original and
// not from an already scaled copy.
void TfrmProdutoCadastroAba::MostrarImagem() {
    const QByteArray bytes = Imagem();
    QPixmap figura;
    if (!bytes.isEmpty())
        figura.loadFromData(bytes);
    if (figura.isNull()) {
        lbImagem->setPixmap({});
        lbImagem->setText(kLegendaSemImagem);
        return;
    }
    // Fitted to the page, keeping the proportions, then zoomed.
    const QSize area =
        lbImagem->parentWidget() ? lbImagem->parentWidget()->size() : QSize(400, 300);
    // A 1000x500 picture in a 400x300 area is fitted to 400x200, and a zoom of 50 then gives
    // 200x100. The minimum of 1x1 keeps the target from being empty when the area has no size yet
    // or the zoom makes a side vanish.
    QSize alvo = figura.size().scaled(area.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    alvo = alvo * (slZoom->value() / 100.0);
    lbImagem->setText(QString());
    lbImagem->setPixmap(
        figura.scaled(alvo.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Gives an empty detail grid its first row when it receives focus, so the user can type at once.
// Nothing is added while the tab is being prepared.
void TfrmProdutoCadastroAba::EntrarGrade(TDetalheProduto Tipo) {
    if (!FSessao || FPreparando)
        return;
    // The variations grid gets no automatic row; there a row comes from the Insert key in
    // eventFilter.
    if (Tipo == TDetalheProduto::dpGrade)
        return;
    if (!FLinhasGrade.value(int(Tipo)).isEmpty())
        return;
    try {
        FSessao->NovaLinha(Tipo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    CarregarGrade(Tipo);
    if (QTableWidget* g = FGrades.value(int(Tipo)))
        g->setCurrentCell(0, 0);
}

// Writes one edited cell to the session and answers false when the value was refused; the
// cellChanged handler then reloads the grid to drop the typed text. Linha is a grid row and must
// be translated, because the session table also holds deleted rows.
bool TfrmProdutoCadastroAba::AlterarCelula(TDetalheProduto Tipo, int Linha, const QString& Campo,
                                           const QVariant& Valor) {
    const int r = LinhaSessao(Tipo, Linha);
    if (r < 0 || !FSessao)
        return false;
    try {
        if (Tipo == TDetalheProduto::dpGrade && Campo == QLatin1String("COR")) {
            // Only the first variation needs the product's stock at zero.
            platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
            int outras = 0;
            // Counts the live rows, leaving out the edited one only while it is newly inserted. A
            // sole new row gives 0, so a stock of 5 refuses the colour; a second new row beside a
            // live one gives 1 and passes, as does editing a row already stored.
            for (int i = 0; i < t.RowCount(); ++i)
                if (t.State(i) != RowState::Deleted && (i != r || t.State(r) != RowState::Inserted))
                    ++outras;
            const QString erro = outras == 0 && FEstoqueAtual != 0 ? kGradeComEstoque : QString();
            if (!erro.isEmpty()) {
                TMensagemControl::ShowErro(erro);
                return false;
            }
        }
        FSessao->DefinirValorDetalhe(Tipo, r, Campo, Valor);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return false;
    }
    // These grids show calculated columns that depend on the edited value. The reload is queued
    // because this method runs inside the table's own cellChanged signal, and the cells should not
    // be rebuilt before that handler has returned.
    if (Tipo == TDetalheProduto::dpKit || Tipo == TDetalheProduto::dpReceita ||
        Tipo == TDetalheProduto::dpDesmembramento)
        QMetaObject::invokeMethod(
            this, [this, Tipo] { CarregarGrade(Tipo); }, Qt::QueuedConnection);
    if (Tipo == TDetalheProduto::dpReceita)
        AtualizarReceita();
    return true;
}

// Deletes the selected row after a confirmation worded for the kind of detail. With no current
// cell the grid's row is -1 and nothing happens.
void TfrmProdutoCadastroAba::RemoverLinha(TDetalheProduto Tipo) {
    QTableWidget* g = FGrades.value(int(Tipo));
    const int r = g ? LinhaSessao(Tipo, g->currentRow()) : -1;
    if (r < 0 || !FSessao)
        return;
    QString pergunta = QString::fromUtf8("Deseja remover o item selecionado?");
    QString titulo = QStringLiteral("Remover");
    switch (Tipo) {
        case TDetalheProduto::dpCodigoBarras:
            pergunta = QStringLiteral("Deseja realmente excluir o EAN selecionado?");
            titulo = QStringLiteral("Excluir");
            break;
        case TDetalheProduto::dpCodigoFornecedor:
        case TDetalheProduto::dpReferencia:
            pergunta = QString::fromUtf8("Deseja realmente excluir o Código selecionado?");
            titulo = QStringLiteral("Excluir");
            break;
        case TDetalheProduto::dpGrade: {
            // The rule is checked before the question, so the user is not asked to confirm a
            // removal that would be refused.
            const QString erro = FRegras->ValidarRemocaoGrade(r);
            if (!erro.isEmpty()) {
                TMensagemControl::ShowErro(erro);
                return;
            }
            break;
        }
        default:
            break;
    }
    if (TMensagemControl::ShowCaixa(pergunta, titulo, framework::MB_PERGUNTA_NAO_PADRAO) !=
        framework::mrYes)
        return;
    FSessao->ExcluirLinha(Tipo, r);
    CarregarGrade(Tipo);
}

// Lets the user pick a component and puts its code into the selected row, or into a new row when
// none is selected. The kit and recipe buttons call it. Each type other than dpReceita writes
// ID_PRODUTO_KIT, so another grid needs its own column choice here.
void TfrmProdutoCadastroAba::EscolherComponente(TDetalheProduto Tipo) {
    if (!FSessao)
        return;
    const bool terceiros = Tipo == TDetalheProduto::dpReceita;
    try {
        int codigo = 0;
        const auto& s = SeletoresFichaProduto();
        if (!s.SelecionarComponente || !s.SelecionarComponente(this, terceiros, codigo) ||
            codigo <= 0)
            return;
        // Done before a row is created or changed, so an unavailable component leaves the grid as
        // it was.
        if (!IncluirComponenteProduto(framework::kDefinicaoConexao, codigo,
                                      Seletor("dsLocalProduto"), terceiros,
                                      Seletor("dsLocalProdutoProducaoTerceiro"))) {
            TMensagemControl::ShowAviso(QStringLiteral("Produto"), kComponenteIndisponivel);
            return;
        }
        QTableWidget* g = FGrades.value(int(Tipo));
        int r = g ? LinhaSessao(Tipo, g->currentRow()) : -1;
        if (r < 0)
            r = FSessao->NovaLinha(Tipo);
        FSessao->DefinirValorDetalhe(
            Tipo, r, terceiros ? QStringLiteral("ID_PRODUTO") : QStringLiteral("ID_PRODUTO_KIT"),
            codigo);
        CarregarGrade(Tipo);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Queries the selected bar code together with the product's NCM and CEST, and shows the answer.
// The GTIN is marked as validated only when the result has no error and says it validated.
void TfrmProdutoCadastroAba::ConsultarGTIN() {
    if (!FSessao)
        return;
    QTableWidget* g = FGrades.value(int(TDetalheProduto::dpCodigoBarras));
    const int r = g ? LinhaSessao(TDetalheProduto::dpCodigoBarras, g->currentRow()) : -1;
    if (r < 0)
        return;
    const QString gtin = TextoValor(FSessao->ObterDetalhe(TDetalheProduto::dpCodigoBarras)
                                        .Value(r, QStringLiteral("EAN_CODEAN")));
    // Built on the first query and kept for later ones. A module returned by ModuloGTIN takes its
    // place.
    static TModuloGTINProduto padrao(framework::kDefinicaoConexao);
    IModuloGTIN* modulo = ModuloGTIN() ? ModuloGTIN() : &padrao;
    const TResultadoConsultaGTIN resultado =
        ConsultarGTINProduto(*modulo, gtin, TextoValor(FSessao->Valor("PROD_CODNCM")),
                             TextoValor(FSessao->Valor("PROD_CEST")));
    if (!resultado.Texto.isEmpty())
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"), resultado.Texto);
    if (!resultado.Erro.isEmpty()) {
        ExibirMensagem(resultado.Erro);
        TMensagemControl::ShowInformacao(QString::fromUtf8("Informação"),
                                         MensagemErroConsultaGTIN(resultado.Erro));
        return;
    }
    if (resultado.Validou) {
        FRegras->MarcarGTINValidado();
    }
}

// Builds the search address from the configured base and the product's description. An empty
// result means the base is not a valid http or https address, which BuscarNaInternet turns into a
// message.
QString TfrmProdutoCadastroAba::EnderecoBuscaInternet() const {
    const QString base =
        framework::ConfigINI()
            .ReadString(QStringLiteral("PRODUTO"), QStringLiteral("EnderecoBuscaInternet"),
                        kBuscaInternetPadrao)
            .trimmed();
    QUrl url(base);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    // Starting from the base's own query keeps parameters already configured there; q is added
    // after them.
    QUrlQuery consulta(url);
    const QString descricao = FSessao ? TextoValor(FSessao->Valor("PROD_DESCRICAO")) : QString();
    // QUrlQuery leaves a plus sign alone and takes percent sequences as already encoded, so the
    // text is encoded first: "A+B" goes in as A%2BB.
    consulta.addQueryItem(QStringLiteral("q"),
                          QString::fromLatin1(QUrl::toPercentEncoding(descricao)));
    url.setQuery(consulta.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

void TfrmProdutoCadastroAba::BuscarNaInternet() {
    const QString endereco = EnderecoBuscaInternet();
    try {
        if (endereco.isEmpty())
            throw platform::db::DbError(QString::fromUtf8(
                "O endereço de busca na Internet do config.ini deve começar por http ou https."));
        framework::AbrirEnderecoWeb(endereco);
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

// Handles focus and keys for the widgets on which CriarGrade and Memo installed it. Focus events
// still go on to the base class; a handled Insert is consumed, even when the new row fails.
bool TfrmProdutoCadastroAba::eventFilter(QObject* Objeto, QEvent* Evento) {
    if (Evento->type() == QEvent::FocusIn) {
        for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it)
            if (it.value() == Objeto)
                EntrarGrade(TDetalheProduto(it.key()));
    } else if (Evento->type() == QEvent::FocusOut) {
        // QPlainTextEdit has no editingFinished signal, so a memo is committed when it loses
        // focus. Its object name is its column.
        if (auto* m = qobject_cast<QPlainTextEdit*>(Objeto))
            EditorAlterado(m->objectName());
    } else if (Evento->type() == QEvent::KeyPress) {
        // Insert adds a row to a detail grid.
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it) {
            if (it.value() == Objeto && tecla->key() == Qt::Key_Insert && FSessao) {
                try {
                    FSessao->NovaLinha(TDetalheProduto(it.key()));
                } catch (const std::exception& e) {
                    TMensagemControl::ShowErro(platform::db::ErrorText(e));
                    return true;
                }
                CarregarGrade(TDetalheProduto(it.key()));
                it.value()->setCurrentCell(it.value()->rowCount() - 1, 0);
                return true;
            }
        }
    }
    return framework::TfrmBasicaCadastroAba::eventFilter(Objeto, Evento);
}

}  // namespace products
