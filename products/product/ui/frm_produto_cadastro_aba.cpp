/*
 * Runs the product editing form: it opens a session on a new, existing or cloned product, shows
 * its values in editors and grids, and writes edits back. The session holds the data; widgets are
 * views that get reloaded from it. An edit goes from EditorAlterado, which validates and stores,
 * to Alterado, which applies the dependent rules and then refreshes editors, tab visibility, tax
 * details and price figures. Two flags, FPreparando and FCarregandoGrade, keep loading from being
 * taken for typing. Abrir has to run before the rest has an effect, since most methods return at
 * once without a session. Pickers for related records come from a replaceable set of hooks.
 */
#include "products/product/ui/frm_produto_cadastro_aba.h"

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

namespace apoio_ficha_produto {

// Keeps the digits in their order and drops the rest, so "12.345-6" becomes "123456". Text without
// digits gives an empty string, which ValorEditor uses to recognise a code field holding only
// punctuation.
QString Digitos(const QString& texto) {
    QString r;
    for (const QChar c : texto)
        if (c.isDigit())
            r += c;
    return r;
}

QString TextoValor(const QVariant& v) {
    return v.isNull() ? QString() : v.toString().trimmed();
}

// The detail column shown as a currency (quantities included).
bool ColunaNumerica(const QString& campo) {
    // The "QT_" prefix also matches QT_ESTOQUE, so CarregarGrade has to test for that column
    // before asking here.
    return campo == QLatin1String("QUANTIDADE") || campo.startsWith(QLatin1String("QT_"));
}

}  // namespace apoio_ficha_produto

using namespace apoio_ficha_produto;

namespace {

// One menu name serves both for opening the brand form and for reading the user's permissions in
// AtualizarMarca, so the two must stay on the same entry.
const QString kMenuMarcas = QStringLiteral("btnCadMarca");

// Holds the hooks exactly as they were set, empty ones included. Being a function-local static, it
// is built on first use and does not depend on the initialisation order of other globals.
TSeletoresFichaProduto& SeletoresDefinidos() {
    static TSeletoresFichaProduto s;
    return s;
}

TSeletoresFichaProduto SeletoresPadrao() {
    TSeletoresFichaProduto s;
    s.BuscarNCM = [] { return tax::TfrmNCMBusca::Buscar(); };
    s.SelecionarCEST = [](QWidget* dono, QString& codigo) {
        return tax::TfrmCESTBusca::Selecionar(dono, framework::kDefinicaoConexao, codigo);
    };
    s.SelecionarTipoServico = [](QWidget* dono, int& codigo) {
        tax::TfrmTipoServicoBusca janela(dono);
        if (janela.exec() != QDialog::Accepted)
            return false;
        // A result that is not a number converts to 0 and is reported as no choice. The caller's
        // variable has been overwritten by then, so it should be used only when the hook returns
        // true.
        codigo = janela.Retorno().toInt();
        return codigo > 0;
    };
    // The product's classification is the one its NF-e items carry.
    s.SelecionarClassificacao = [](QWidget* dono, QString& codigo) {
        return tax::TfrmRTCBuscaClassificacao::Selecionar(
            dono, framework::kDefinicaoConexao, tax::TDocumentoClassificacaoRTC::dcNFe, codigo);
    };
    s.AbrirMarca = [](QWidget* dono, int codigo) {
        // A code of zero or less is passed as a null value instead of a number, which separates
        // "no brand chosen" from a real key.
        framework::TfrmBasicaManutencao::AbrirRegistroPeloMenu<
            registrations::TfrmMarcaManutencaoAba>(dono, kMenuMarcas,
                                                   codigo > 0 ? QVariant(codigo) : QVariant());
    };
    s.SelecionarComponente = [](QWidget* dono, bool terceiros, int& codigo) {
        return TfrmProdutoBusca::SelecionarComponente(dono, framework::kDefinicaoConexao, terceiros,
                                                      codigo);
    };
    return s;
}

// Null and unreadable text both become zero. Callers that must show a blank for a missing value
// therefore test isNull before calling this.
Currency Moeda(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.userType() == qMetaTypeId<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString()).value_or(Currency());
}

// Decides whether an edit changed anything. Null equals null and empty text, but null against the
// number 0 is a difference. If either side is a Currency both are compared as amounts, so
// differing text forms of one amount match; otherwise edge spaces are ignored.
bool Iguais(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ||
               (a.isNull() ? b.toString().isEmpty() : a.toString().isEmpty());
    if (a.userType() == qMetaTypeId<Currency>() || b.userType() == qMetaTypeId<Currency>())
        return Moeda(a) == Moeda(b);
    return a.toString().trimmed() == b.toString().trimmed();
}

}  // namespace

// Replaces the whole set, so a hook left empty here goes back to the standard picker even if an
// earlier call had set it.
void DefinirSeletoresFichaProduto(TSeletoresFichaProduto Seletores) {
    SeletoresDefinidos() = std::move(Seletores);
}

const TSeletoresFichaProduto& SeletoresFichaProduto() {
    // The standard set is built once, while the merge below is repeated on each call so that hooks
    // defined later are picked up. The returned reference points to one shared object: a caller
    // that keeps it sees its contents change when the function is called again.
    static const TSeletoresFichaProduto padrao = SeletoresPadrao();
    const TSeletoresFichaProduto& d = SeletoresDefinidos();
    // Each hook the program (or a test) did not set falls back to the standard picker.
    static TSeletoresFichaProduto efetivo;
    efetivo.BuscarNCM = d.BuscarNCM ? d.BuscarNCM : padrao.BuscarNCM;
    efetivo.SelecionarCEST = d.SelecionarCEST ? d.SelecionarCEST : padrao.SelecionarCEST;
    efetivo.SelecionarTipoServico =
        d.SelecionarTipoServico ? d.SelecionarTipoServico : padrao.SelecionarTipoServico;
    efetivo.SelecionarClassificacao =
        d.SelecionarClassificacao ? d.SelecionarClassificacao : padrao.SelecionarClassificacao;
    efetivo.AbrirMarca = d.AbrirMarca ? d.AbrirMarca : padrao.AbrirMarca;
    efetivo.SelecionarComponente =
        d.SelecionarComponente ? d.SelecionarComponente : padrao.SelecionarComponente;
    return efetivo;
}

TfrmProdutoCadastroAba::TfrmProdutoCadastroAba(QWidget* parent)
    : framework::TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmProdutoCadastroAba"));
    setWindowTitle(kTituloCadastroProduto);
    lbDescTela->setText(kTituloCadastroProduto);
    Montar();
}

TfrmProdutoCadastroAba::~TfrmProdutoCadastroAba() = default;

QVector<TFonteSeletorProduto> TfrmProdutoCadastroAba::Fontes() {
    QVector<TFonteSeletorProduto> r;
    // Name and table are matched by position, so the name list and the array must keep the same
    // order and length. The pointers lead into this form's own array and are valid only while the
    // form exists.
    for (int i = 0; i < kQuantidadeSeletoresProduto; ++i)
        r.append({kNomesSeletoresProduto.at(i), &Seletores[i]});
    return r;
}

platform::db::MemoryTable& TfrmProdutoCadastroAba::Seletor(const QString& Nome) {
    const int i = int(kNomesSeletoresProduto.indexOf(Nome));
    // indexOf gives -1 for a name that is not in the list; index 0 is used then, because a
    // reference has to be returned.
    return Seletores[i < 0 ? 0 : i];
}

// ---- opening -------------------------------------------------------------------------------

void TfrmProdutoCadastroAba::Abrir(TSessaoProdutoFireDAC& Sessao, int Codigo, int CodigoOrigem) {
    // Only the address is kept, so the caller remains the owner and the session must outlive its
    // use by this form. The rules object is owned here and is rebuilt for each opening.
    FSessao = &Sessao;
    FRegras = std::make_unique<TRegrasFichaProduto>(Sessao);
    // While this is set, EditorAlterado and Alterado return early and AtualizarReceita leaves the
    // purchase value alone, so loading a record does not modify it. Both the normal and the
    // exception path clear it.
    FPreparando = true;
    try {
        Sessao.PrepararFicha([&](platform::db::Connection& conexao) {
            // The order matters: the component lookup is configured from the dsLocalProduto table,
            // which must be filled first, and the record is opened before a clone source is
            // applied to it.
            CarregarSeletoresProduto(conexao, Codigo, Fontes());
            // -1 marks that no department has been applied yet; CarregarEditores sets the real one
            // before it fills the section list.
            FDepartamentoFiltrado = -1;
            Sessao.ConfigurarProdutosComponentes(&Seletor("dsLocalProduto"));
            Sessao.Abrir(Codigo);
            if (CodigoOrigem > 0)
                Sessao.Clonar(CodigoOrigem);
        });
        // Cloning is tested first, so a source code decides the title whatever Codigo holds. Only
        // the edit branch shows code, average cost and stock.
        if (CodigoOrigem >= 1) {
            FTitulo = QStringLiteral("Clonar produto");
            DefinirTitulo(FTitulo, false);
        } else if (Codigo != 0) {
            FTitulo = QStringLiteral("Editar produto");
            DefinirTitulo(FTitulo, true);
            // Pads the code with zeros to six positions: 42 is shown as "000042", while a longer
            // code is shown whole.
            lbCodigo->setText(QStringLiteral("%1").arg(Codigo, 6, 10, QLatin1Char('0')));
            lbCustoMedio->setText(TextoValorProduto(Sessao.CustoMedio(Codigo), false));
            FEstoqueAtual = Sessao.EstoqueAtual(Codigo, QDate::currentDate());
            lbEstoqueAtual->setText(
                TextoValorProduto(Currency::FromDoubleBankers(FEstoqueAtual), false));
        } else {
            FTitulo = QStringLiteral("Novo produto");
            DefinirTitulo(FTitulo, false);
        }
        CarregarEditores();
        FTitulo = FTitulo;
    } catch (...) {
        FPreparando = false;
        throw;
    }
    FPreparando = false;
    // Both depend on the loaded record, so they come after the editors are filled. If opening
    // fails, the exception leaves the method before this point.
    AplicarTributacao();
    AplicarEstado();
}

void TfrmProdutoCadastroAba::AtualizarAoAtivarAba() {
    framework::TfrmBasicaCadastroAba::AtualizarAoAtivarAba();
    if (!FSessao)
        return;
    try {
        // A failed refresh is reported and ends the update here, leaving the combo boxes with the
        // items they already had.
        AtualizarSeletoresProduto(framework::kDefinicaoConexao, Fontes());
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
        return;
    }
    for (const char* c :
         {"PROD_IDDEPARTAMENTO", "PROD_IDSECAO", "PROD_IDMARCA", "PROD_IDUNIDADE", "PROD_CFG_IPI",
          "PROD_CFG_PIS", "PROD_CFG_COFINS", "PROD_CFOP", "PROD_CFOP_DEVOLUCAO"}) {
        const QString coluna = QString::fromLatin1(c);
        if (auto* combo = qobject_cast<QComboBox*>(Editor(coluna))) {
            // Refilling a combo puts it back on its blank item, so the editor must be reloaded
            // right after to select the session's value again. Columns whose editor is not a combo
            // box are passed over.
            CarregarLista(combo, FVinculos.value(coluna));
            CarregarEditor(coluna);
        }
    }
    AtualizarConfiguracoes();
}

// ---- editors <-> session -------------------------------------------------------------------

void TfrmProdutoCadastroAba::CarregarLista(QComboBox* Combo, const TVinculo& v) {
    // A binding without a lookup table has a list that is not filled from here; returning before
    // clear() keeps its items.
    if (v.Seletor.isEmpty())
        return;
    // clear and addItem change the current index, and the resulting signals would look like a
    // choice made by the user.
    const QSignalBlocker bloqueio(Combo);
    platform::db::MemoryTable& t = Seletor(v.Seletor);
    Combo->clear();
    // Index 0 is the blank choice with null data. CarregarEditor falls back to it when a value is
    // not found, and ValorEditor reads it as null.
    Combo->addItem(QString(), QVariant());
    const int fChave = t.FieldIndex(v.Chave);
    const int fExibicao = t.FieldIndex(v.Exibicao);
    const int fDepartamento = t.FieldIndex(QStringLiteral("SEC_IDDEPARTAMENTO"));
    // If the key column is missing, the loop does not run and the list has just the blank item.
    for (int r = 0; fChave >= 0 && r < t.TotalRecordCount(); ++r) {
        // The sections of the department chosen only.
        if (v.Seletor == QLatin1String("dsLocalSecao") && fDepartamento >= 0 &&
            t.RecordValue(r, fDepartamento).toInt() != FDepartamentoFiltrado)
            continue;
        const QString chave = TextoValor(t.RecordValue(r, fChave));
        const QString exibicao = fExibicao >= 0 ? TextoValor(t.RecordValue(r, fExibicao)) : chave;
        // The item data is the key as text, the form CarregarEditor searches for. Key 5 with
        // description "Bebidas" reads "5 - Bebidas"; when both texts are equal the key is shown
        // once.
        Combo->addItem(exibicao == chave ? chave : chave + QStringLiteral(" - ") + exibicao, chave);
    }
}

void TfrmProdutoCadastroAba::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w || !FSessao)
        return;
    const TVinculo v = FVinculos.value(Coluna);
    // An alias lets an editor registered under one name show another session column; without an
    // alias the name is the column itself.
    const QVariant valor = FSessao->Valor(FAliases.value(Coluna, Coluna));
    // The previous state is saved and restored rather than cleared, because this can run inside
    // another load that still needs the flag.
    const bool antes = FCarregandoGrade;
    FCarregandoGrade = true;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString texto;
        if (v.Tipo == TTipo::Moeda)
            texto = valor.isNull() ? QString() : Moeda(valor).ToString(v.Decimais);
        else if (valor.typeId() == QMetaType::QDateTime)
            texto = valor.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        else
            texto = TextoValor(valor);
        const QSignalBlocker b(e);
        e->setText(texto);
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        const QSignalBlocker b(c);
        // Checked only when the stored text equals the binding's Marcado value; null or anything
        // else shows as unchecked.
        c->setChecked(TextoValor(valor) == v.Marcado);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QSignalBlocker b(c);
        QString chave = TextoValor(valor);
        // Rates are list keys written without decimals when whole and with two otherwise: 18 is
        // searched as ToString(0) and 17.5 as ToString(2). The search compares text, so a
        // different number of decimals would find nothing.
        if (v.Tipo == TTipo::Lista && Coluna == QLatin1String("PROD_ICMS") && !valor.isNull())
            chave = Moeda(valor).RoundHalfAwayFromZero(2) == Moeda(valor) &&
                            Moeda(valor).Truncate(0) == Moeda(valor)
                        ? Moeda(valor).ToString(0)
                        : Moeda(valor).ToString(2);
        int i = c->findData(chave);
        // An editable combo can show a value that is missing from its list as plain text; a fixed
        // one can only go to the blank item.
        if (i < 0 && c->isEditable()) {
            c->setEditText(chave);
        } else {
            c->setCurrentIndex(i < 0 ? 0 : i);
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QSignalBlocker b(m);
        m->setPlainText(TextoValor(valor));
    }
    FCarregandoGrade = antes;
}

// The reverse of CarregarEditor: turns what the widget shows into the value to store. Empty input
// becomes null, not zero or empty text, and a column without an editor gives null too.
QVariant TfrmProdutoCadastroAba::ValorEditor(const QString& Coluna) const {
    QWidget* w = FEditores.value(Coluna);
    const TVinculo v = FVinculos.value(Coluna);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QString texto = e->text().trimmed();
        if (Coluna == QLatin1String("PROD_CEST"))
            texto = Digitos(texto);
        // An input with punctuation but no digit counts as empty. Once there is a digit the text
        // is kept as typed, unlike the CEST above, which is reduced to its digits.
        if (Coluna == QLatin1String("PROD_CODNCM") && Digitos(texto).isEmpty())
            texto.clear();
        if (texto.isEmpty())
            return {};
        // Text that cannot be read as an amount is stored as zero; only an empty field was turned
        // into null above.
        if (v.Tipo == TTipo::Moeda)
            return QVariant::fromValue(
                platform::base::LerValorDigitado(texto).value_or(Currency()));
        if (v.Tipo == TTipo::Inteiro) {
            bool ok = false;
            const int n = texto.toInt(&ok);
            // Text that is not an integer is passed on as typed, so it is not silently turned into
            // 0.
            return ok ? QVariant(n) : QVariant(texto);
        }
        return texto;
    }
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? v.Marcado : v.Desmarcado;
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        QString chave = c->currentData().toString();
        // In an editable combo the typed text may no longer match the selected item. With "5 -
        // Bebidas" selected and "7" typed, currentData still says 5, so the typed text has to win.
        if (c->isEditable() && c->currentText() != c->itemText(c->currentIndex()))
            chave = c->currentText().trimmed();
        else if (c->isEditable() && c->findData(chave) < 0)
            chave = c->currentText().trimmed();
        if (chave.isEmpty())
            return {};
        if (Coluna == QLatin1String("PROD_ICMS"))
            return QVariant::fromValue(Currency::Parse(chave).value_or(Currency()));
        // These columns are returned as integers. The blank choice has already left as null, so a
        // 0 here comes from the key 0 or from text that is not a number.
        if (Coluna.startsWith(QLatin1String("PROD_CFG_")) ||
            Coluna == QLatin1String("PROD_IDDEPARTAMENTO") ||
            Coluna == QLatin1String("PROD_IDSECAO") || Coluna == QLatin1String("PROD_IDMARCA") ||
            Coluna == QLatin1String("PROD_IDCSTA") || Coluna == QLatin1String("PROD_CFOP") ||
            Coluna == QLatin1String("PROD_CFOP_DEVOLUCAO"))
            return chave.toInt();
        return chave;
    }
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        const QString texto = m->toPlainText();
        // Upper-casing comes before the cut because it can lengthen text ("ß" becomes "SS"); in
        // this order the result is never over 300 characters.
        return texto.isEmpty() ? QVariant() : QVariant(texto.toUpper().left(300));
    }
    return {};
}

void TfrmProdutoCadastroAba::CarregarEditores() {
    if (!FSessao)
        return;
    // The department has to be known before the lists are filled, since CarregarLista filters the
    // sections by it.
    const int departamento = FSessao->Valor("PROD_IDDEPARTAMENTO").toInt();
    if (departamento != FDepartamentoFiltrado || FDepartamentoFiltrado == -1) {
        FDepartamentoFiltrado = departamento;
    }
    // All lists are filled before any value is loaded, because a combo can select a key only once
    // the item exists.
    for (auto it = FVinculos.cbegin(); it != FVinculos.cend(); ++it)
        if (auto* c = qobject_cast<QComboBox*>(FEditores.value(it.key())))
            CarregarLista(c, it.value());
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    for (int t = 0; t < kDetalhesProduto; ++t)
        if (FGrades.contains(t))
            CarregarGrade(TDetalheProduto(t));
    AtualizarMarca();
    AtualizarReceita();
    AtualizarConfiguracoes();
    AtualizarPrecificacao();
    MostrarImagem();
}

// Sets a value from code. It skips the validations and questions of EditorAlterado but still runs
// the dependent rules through Alterado, and exceptions reach the caller.
void TfrmProdutoCadastroAba::Digitar(const QString& Coluna, const QVariant& Valor) {
    if (!FSessao)
        return;
    const QVariant anterior = FSessao->Valor(Coluna);
    FSessao->DefinirValor(Coluna, Valor);
    CarregarEditor(Coluna);
    Alterado(Coluna, anterior);
}

void TfrmProdutoCadastroAba::EditorAlterado(const QString& Coluna) {
    if (FPreparando || FCarregandoGrade || !FSessao)
        return;
    const QVariant anterior = FSessao->Valor(Coluna);
    QVariant novo = ValorEditor(Coluna);
    // The description goes on even when equal, so that the branch below can reload the editor and
    // remove spaces typed at its edges.
    if (Iguais(anterior, novo) && Coluna != QLatin1String("PROD_DESCRICAO"))
        return;
    try {
        if (Coluna == QLatin1String("PROD_DESCRICAO")) {
            const QString texto = novo.toString().trimmed();
            if (Iguais(anterior, texto)) {
                CarregarEditor(Coluna);
                return;
            }
            // A cleared description skips the validation and is stored as null.
            if (!novo.isNull()) {
                // A refusal shows the error, a doubtful text is put to the user, and any answer
                // other than yes counts as no. In both cases the editor returns to the stored
                // description.
                const TValidacaoDescricao d = FRegras->ValidarDescricao(texto);
                using R = TValidacaoDescricao::TResultado;
                if (d.Resultado == R::Recusada ||
                    (d.Resultado == R::Perguntar &&
                     TMensagemControl::ShowCaixa(d.Mensagem, kTituloDescricao,
                                                 framework::MB_PERGUNTA_NAO_PADRAO) !=
                         framework::mrYes)) {
                    if (d.Resultado == R::Recusada)
                        TMensagemControl::ShowErro(d.Mensagem);
                    CarregarEditor(Coluna);
                    return;
                }
                novo = texto;
            }
        } else if (Coluna == QLatin1String("PROD_IPPT") && novo.toString() == QLatin1String("P")) {
            const QString erro = FRegras->ValidarProducaoPropria();
            if (!erro.isEmpty()) {
                // The stored value is put back before the message opens, so a further call for
                // this column while the dialog is up finds no difference and ends.
                CarregarEditor(Coluna);
                TMensagemControl::ShowErro(erro);
                return;
            }
        } else if (Coluna == QLatin1String("PROD_IDTIPOSERVICO")) {
            const QString erro = FRegras->ValidarTipoServico(novo.toString());
            if (!erro.isEmpty()) {
                CarregarEditor(Coluna);
                TMensagemControl::ShowErro(erro);
                return;
            }
        }
        // The value is stored before the item type rule and Alterado run, since the rules work on
        // the session and may change other columns.
        FSessao->DefinirValor(Coluna, novo);
        if (Coluna == QLatin1String("PROD_TIPOITEM"))
            FRegras->TipoItemValidado(novo.toString());
        Alterado(Coluna, anterior);
    } catch (const std::exception& e) {
        // The failure may have come before or after the value was stored; reloading shows whatever
        // the session really holds.
        CarregarEditor(Coluna);
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmProdutoCadastroAba::Alterado(const QString& Coluna, const QVariant& Anterior) {
    Q_UNUSED(Anterior);
    // During opening, a value set through Digitar is stored without triggering any rule.
    if (FPreparando)
        return;
    if (Coluna == QLatin1String("PROD_DESCRICAO"))
        FRegras->DescricaoAlterada();
    else if (Coluna == QLatin1String("PROD_BALANCA"))
        FRegras->BalancaAlterada(true);
    else if (Coluna == QLatin1String("PROD_ICMS"))
        FRegras->ICMSAlterado(true);
    else if (Coluna == QLatin1String("PROD_CODANP"))
        FRegras->ANPAlterado(true);
    // The situation may change through its own list or through another field's rule (the
    // item type "09" makes a service): the tax editors follow it either way.
    if (Coluna == QLatin1String("PROD_IDSITTRIBUTARIA") || Coluna == QLatin1String("PROD_CFOP") ||
        Coluna == QLatin1String("PROD_CFOP_DEVOLUCAO") ||
        !Iguais(FSessao->Valor("PROD_IDSITTRIBUTARIA"), FSituacaoAplicada)) {
        // The last test in the condition compares the situation with the one HabilitarTributacao
        // last recorded, which is how an indirect change is noticed. The ICMS editor is enabled or
        // disabled only here, not in HabilitarTributacao.
        const TEstadoTributacao e = FRegras->SituacaoAlterada(true);
        HabilitarTributacao(e);
        Editor("PROD_ICMS")->setEnabled(e.ICMSHabilitado);
    }
    if (Coluna == QLatin1String("PROD_IDDEPARTAMENTO")) {
        FDepartamentoFiltrado = FSessao->Valor("PROD_IDDEPARTAMENTO").toInt();
        // The new section list must be in place before the reload below, which selects the section
        // in it.
        if (auto* c = qobject_cast<QComboBox*>(Editor("PROD_IDSECAO")))
            CarregarLista(c, FVinculos.value(QStringLiteral("PROD_IDSECAO")));
    }
    // Every editor is reloaded because a rule may have written to columns other than the one
    // edited.
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    AplicarEstado();
    AtualizarMarca();
}

void TfrmProdutoCadastroAba::AplicarTributacao() {
    if (!FSessao)
        return;
    try {
        // Passes false where Alterado passes true: this call sets up the form for a record just
        // opened, not for a change by the user.
        HabilitarTributacao(FRegras->SituacaoAlterada(false));
    } catch (const std::exception& e) {
        TMensagemControl::ShowErro(platform::db::ErrorText(e));
    }
}

void TfrmProdutoCadastroAba::HabilitarTributacao(const TEstadoTributacao& Estado) {
    // Remembers which situation the editors now reflect. Without it, Alterado would see a
    // difference on each later edit and apply the situation rule again.
    FSituacaoAplicada = FSessao->Valor("PROD_IDSITTRIBUTARIA");
    Editor("PROD_IDTIPOSERVICO")->setEnabled(Estado.TipoServicoHabilitado);
    btTipoServico->setEnabled(Estado.TipoServicoHabilitado);
    Editor("PROD_CODNCM")->setEnabled(Estado.NCMHabilitado);
    btNCM->setEnabled(Estado.NCMHabilitado);
    Editor("PROD_CFOP")->setEnabled(Estado.CFOPHabilitado);
}

void TfrmProdutoCadastroAba::AplicarEstado() {
    if (!FSessao)
        return;
    const TEstadoFichaProduto e = FRegras->Estado();
    const auto mostrar = [](QTabWidget* abas, QWidget* pagina, bool visivel) {
        // Pages are hidden, not removed, so indexOf keeps finding them and they can be shown
        // again.
        abas->setTabVisible(abas->indexOf(pagina), visivel);
    };
    mostrar(pgReceitas, tsDesmembramento, e.Desmembramento);
    mostrar(pgReceitas, tsReceitaProducao, e.ReceitaProducao);
    mostrar(pgProduto, tsReceitas, e.Receitas);
    mostrar(pgProduto, tsKit, e.Kit);
    mostrar(pgProduto, tsBalanca, e.Balanca);
    lbValorCompra->setText(e.RotuloValorCompra);
    Editor("PROD_VLRUNITARIO")->setEnabled(e.PrecoVendaHabilitado);
    Editor("PROD_PESADO")->setEnabled(e.FracionadaHabilitada);
    for (auto it = FVinculos.begin(); it != FVinculos.end(); ++it) {
        // Resolving the alias makes each editor of the purchase or sale value follow, not just the
        // one registered under the column's name. The decimals are stored in the binding, so the
        // editor must be reloaded to use them.
        const QString coluna = FAliases.value(it.key(), it.key());
        if (coluna != QLatin1String("PROD_VLRCOMPRA") &&
            coluna != QLatin1String("PROD_VLRUNITARIO"))
            continue;
        it.value().Decimais = e.DecimaisValores;
        CarregarEditor(it.key());
    }
    AtualizarConfiguracoes();
    AtualizarPrecificacao();
}

void TfrmProdutoCadastroAba::AtualizarConfiguracoes() {
    if (!FSessao)
        return;
    for (const TConfiguracaoFiscal& c : FConfiguracoes) {
        platform::db::MemoryTable& t = Seletor(c.Seletor);
        if (c.SemTabela)
            c.SemTabela->setVisible(t.TotalRecordCount() == 0);
        const int fId = t.FieldIndex(QStringLiteral("ID"));
        const int codigo = FSessao->Valor(c.Coluna).toInt();
        int linha = -1;
        // A missing code reads as 0, so rows with a null ID are skipped; otherwise they would also
        // convert to 0 and match it. If an ID occurs twice, the last row wins.
        for (int r = 0; fId >= 0 && r < t.TotalRecordCount(); ++r)
            if (!t.RecordValue(r, fId).isNull() && t.RecordValue(r, fId).toInt() == codigo)
                linha = r;
        const auto valor = [&](const char* campo) {
            const int f = t.FieldIndex(QString::fromLatin1(campo));
            // Without a matching row or field this yields null, which clears the texts below
            // instead of leaving those of the previous choice.
            return linha < 0 || f < 0 ? QVariant() : t.RecordValue(linha, f);
        };
        const auto percentual = [](const QVariant& v) {
            return v.isNull() ? QString()
                              : TextoValorProduto(Moeda(v), false) + QStringLiteral(" %");
        };
        c.CST->setText(TextoValor(valor("CST")));
        c.Aliquota->setText(percentual(valor("PC_ALIQUOTA")));
        c.Base->setText(percentual(valor("PC_BC")));
        if (c.Natureza) {
            const QString codigoNatureza = TextoValor(valor("NATUREZA_CODIGO"));
            const QString descricao = TextoValor(valor("NATUREZA_DESCRICAO"));
            // With both parts present the text is "code - description"; if one is empty, plain
            // concatenation gives the other without a stray dash.
            c.Natureza->setText(codigoNatureza.isEmpty() || descricao.isEmpty()
                                    ? codigoNatureza + descricao
                                    : codigoNatureza + QStringLiteral(" - ") + descricao);
            // setText leaves the cursor at the end, which would scroll a long text past its
            // beginning.
            c.Natureza->setCursorPosition(0);
        }
    }
}

void TfrmProdutoCadastroAba::AtualizarPrecificacao() {
    if (!FSessao)
        return;
    TResultadoFormacaoPreco r;
    try {
        // Only an overflow is handled here; other exceptions go on to the caller.
        r = FSessao->FormacaoPreco();
    } catch (const std::overflow_error&) {
        // Figures too large to compute are left blank.
        for (auto it = FResultados.cbegin(); it != FResultados.cend(); ++it)
            it.key()->clear();
        return;
    }
    for (auto it = FResultados.cbegin(); it != FResultados.cend(); ++it)
        it.key()->setText(TextoValorProduto(r.*(it.value()), false));
}

void TfrmProdutoCadastroAba::AtualizarMarca() {
    framework::TPermissoesCadastroSimples p;
    bool exportar = false;
    const bool acesso = framework::PermissoesMenuUsuario(kMenuMarcas, p, exportar);
    // Without a session the brand counts as 0, which disables editing. Adding needs only menu
    // access and the insert permission, editing also a chosen brand.
    const int marca = FSessao ? FSessao->Valor("PROD_IDMARCA").toInt() : 0;
    btMarcaEditar->setEnabled(acesso && p.Contem(framework::TAcaoCadastroSimples::csEditar) &&
                              marca > 0);
    btMarcaAdicionar->setEnabled(acesso && p.Contem(framework::TAcaoCadastroSimples::csIncluir));
}

void TfrmProdutoCadastroAba::AtualizarReceita() {
    if (!FSessao)
        return;
    const Currency total = FRegras->TotalReceita();
    lbTotalReceita->setText(QStringLiteral("Total: ") + TextoValorProduto(total, false));
    // While opening, only the label is updated. Later, the rule may carry the total into the
    // purchase value, and the editor is reloaded when it reports that it did.
    if (!FPreparando && FRegras->AplicarTotalReceita(!FSessao->EmInclusao()))
        CarregarEditor(QStringLiteral("PROD_VLRCOMPRA"));
}

// ---- detail grids --------------------------------------------------------------------------

int TfrmProdutoCadastroAba::LinhaSessao(TDetalheProduto Tipo, int LinhaGrade) const {
    // Translates a grid row to its session row, which differ once a row is deleted: with session
    // row 1 of 0 to 2 deleted, grid row 1 is session row 2. An unknown row gives -1.
    return FLinhasGrade.value(int(Tipo)).value(LinhaGrade, -1);
}

void TfrmProdutoCadastroAba::CarregarGrade(TDetalheProduto Tipo) {
    QTableWidget* g = FGrades.value(int(Tipo));
    if (!g || !FSessao)
        return;
    const bool antes = FCarregandoGrade;
    FCarregandoGrade = true;
    platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
    const auto colunas = FColunasGrade.value(int(Tipo));
    QVector<int> linhas;
    // Deleted rows stay in the cached table with their state, so they are filtered out here and
    // the remaining row numbers are kept for LinhaSessao.
    for (int r = 0; r < t.RowCount(); ++r)
        if (t.State(r) != RowState::Deleted)
            linhas.append(r);
    const int atual = g->currentRow();
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        TComponenteProduto componente;
        bool calculado = false;
        for (int c = 0; c < colunas.size(); ++c) {
            const QString campo = colunas[c].first;
            QString texto;
            if (campo.startsWith(QLatin1Char('#'))) {
                // The component is looked up at most once per row, and only if the grid has a
                // calculated column; those are the ones whose name starts with "#".
                if (!calculado) {
                    componente = FSessao->Componente(Tipo, linhas[i]);
                    calculado = true;
                }
                texto = TextoCalculado(Tipo, linhas[i], campo, componente);
            } else if (campo == QLatin1String("QT_ESTOQUE"))
                texto = TextoValorProduto(
                    Currency::FromDoubleBankers(FSessao->EstoqueGrade(linhas[i])), false);
            else if (ColunaNumerica(campo) && !t.Value(linhas[i], campo).isNull())
                texto = Moeda(t.Value(linhas[i], campo)).ToString(4);
            else
                texto = TextoValor(t.Value(linhas[i], campo));
            auto* item = new QTableWidgetItem(texto);
            // Stock and calculated cells have no editable column behind them, so typing in them is
            // disabled.
            if (campo == QLatin1String("QT_ESTOQUE") || campo.startsWith(QLatin1Char('#')))
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (campo == QLatin1String("#VALOR") || campo == QLatin1String("#TOTAL"))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so nothing
            // has to be freed here.
            g->setItem(i, c, item);
        }
    }
    // The selection is restored by grid position, not by record; it is left alone if that row no
    // longer exists.
    if (atual >= 0 && atual < g->rowCount())
        g->setCurrentCell(atual, qMax(0, g->currentColumn()));
    FLinhasGrade.insert(int(Tipo), linhas);
    FCarregandoGrade = antes;
    if (Tipo == TDetalheProduto::dpReceita)
        AtualizarReceita();
    else if (Tipo == TDetalheProduto::dpKit)
        lbTotalKit->setText(QStringLiteral("Total: ") +
                            TextoValorProduto(TotalComponentes(Tipo), false));
    else if (Tipo == TDetalheProduto::dpDesmembramento)
        lbTotalDesmembramento->setText(QStringLiteral("Total: ") +
                                       TextoValorProduto(TotalComponentes(Tipo), false));
}

QString TfrmProdutoCadastroAba::TextoCalculado(TDetalheProduto Tipo, int Linha,
                                               const QString& Campo,
                                               const TComponenteProduto& Componente) {
    if (!Componente.Encontrado)
        return {};
    if (Campo == QLatin1String("#UNIDADE"))
        return Componente.Unidade.trimmed();
    if (Campo == QLatin1String("#VALOR"))
        return TextoValorProduto(Componente.Valor, false);
    // Rounded only for display: 10.125 shows as 10.13, while TotalComponentes adds up the
    // unrounded figure.
    if (Campo == QLatin1String("#TOTAL"))
        return TextoValorProduto(Componente.Total.RoundHalfAwayFromZero(2), false);
    // The description from the list the column chooses from: the recipe inputs, the split
    // members or the kit's components.
    const QVariant codigo = FSessao->ObterDetalhe(Tipo).Value(
        Linha, Tipo == TDetalheProduto::dpKit ? QStringLiteral("ID_PRODUTO_KIT")
                                              : QStringLiteral("ID_PRODUTO"));
    const QString lista =
        Tipo == TDetalheProduto::dpReceita ? QStringLiteral("dsLocalProdutoProducaoTerceiro")
        : Tipo == TDetalheProduto::dpDesmembramento ? QStringLiteral("dsLocalProdutoMembro")
                                                    : QStringLiteral("dsLocalProduto");
    // The general product list is the second attempt, for a product missing from the narrower
    // list. If neither has it, the description stays blank.
    for (const QString& nome : {lista, QStringLiteral("dsLocalProduto")}) {
        platform::db::MemoryTable& t = Seletor(nome);
        const int fCodigo = t.FieldIndex(QStringLiteral("PROD_IDPRODUTO"));
        const int fDescricao = t.FieldIndex(QStringLiteral("PROD_DESCRICAO"));
        for (int r = 0; fCodigo >= 0 && fDescricao >= 0 && r < t.TotalRecordCount(); ++r)
            if (t.RecordValue(r, fCodigo).toInt() == codigo.toInt())
                return TextoValor(t.RecordValue(r, fDescricao));
    }
    return {};
}

Currency TfrmProdutoCadastroAba::TotalComponentes(TDetalheProduto Tipo) {
    // The recipe total comes from the rules object, the same source AtualizarReceita uses, so both
    // give one figure.
    if (Tipo == TDetalheProduto::dpReceita)
        return FRegras->TotalReceita();
    Currency total;
    platform::db::CachedTable& t = FSessao->ObterDetalhe(Tipo);
    for (int r = 0; r < t.RowCount(); ++r) {
        if (t.State(r) == RowState::Deleted)
            continue;
        const TComponenteProduto c = FSessao->Componente(Tipo, r);
        if (c.Encontrado)
            total = total + c.Total;
    }
    // Rounding once at the end avoids adding up rounding errors: three totals of 0.3333 give
    // 0.9999 and then 1.00, where rounding each first would give 0.99. The sum may thus differ
    // slightly from the column as displayed.
    return total.RoundHalfAwayFromZero(2);
}

}  // namespace products
