// The RPS edit tab: its editors shown from and written into the session, and the rules that
// follow each change.
#include "nfse/editor/ui/frm_nfse_cadastro_aba.h"

#include "nfse/editor/store/regras_cadastro_rps.h"
#include "platform/db/errors.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace nfse {

namespace t = textos_cadastro_rps;
using platform::db::CachedTable;
using platform::db::MemoryTable;

namespace {

// The fields whose change recalculates the totals and then the preview.
const QStringList kCamposTotais{"NFSE_COD_TRIB_NACIONAL",
                                "NFSE_COD_TRIB_MUNICIPIO",
                                "NFSE_COD_NBS",
                                "NFSE_CCLASSTRIB",
                                "VLR_DEDUCOES",
                                "NFSE_P_AJUSTE_BC_ISSQN",
                                "VLR_DESCONTO_INCONDICIONADO",
                                "VLR_DESCONTO",
                                "VLR_PIS",
                                "VLR_COFINS",
                                "VLR_IR",
                                "VLR_CSLL",
                                "VLR_INSS",
                                "VLR_ALIQUOTA",
                                "RETISSQN_ORIGEM",
                                "RETISSQN_ALIQUOTA",
                                "DTHR_COMPETENCIA"};
// The editors of the own debits: their change runs the own-debit rule and the preview.
const QStringList kCamposDebitos{"NFSE_CST_PISCOFINS", "NFSE_BASE_PISCOFINS",
                                 "NFSE_ALIQ_PIS",      "NFSE_ALIQ_COFINS",
                                 "NFSE_PIS_PROPRIO",   "NFSE_COFINS_PROPRIO"};

// Gives no value for a null and takes a stored Currency as it is; any other type is read through
// its text. Callers can therefore tell an empty amount from a zero one.
std::optional<Currency> MoedaDe(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    if (v.metaType() == QMetaType::fromType<Currency>())
        return v.value<Currency>();
    return Currency::Parse(v.toString());
}

// ",#0.00" (or four places) in the Brazilian form.
QString FormatarMoeda(const QVariant& v, int casas) {
    const std::optional<Currency> c = MoedaDe(v);
    if (!c)
        return {};
    QString texto = c->ToString(casas);
    // The sign comes off so that the grouping counts digits alone. With it left on, "-123,45"
    // would get a point at position 1 and show as "-.123,45".
    const bool negativo = texto.startsWith(QLatin1Char('-'));
    if (negativo)
        texto.remove(0, 1);
    // Without a comma the end of the text stands as the decimal position, so whole numbers are
    // grouped too.
    int virgula = int(texto.indexOf(QLatin1Char(',')));
    if (virgula < 0)
        virgula = int(texto.size());
    // Points go in from right to left, so the positions still to be visited do not shift. For
    // "1234567,89" the comma is at 7: p = 4 gives "1234.567,89" and p = 1 gives "1.234.567,89".
    for (int p = virgula - 3; p > 0; p -= 3)
        texto.insert(p, QLatin1Char('.'));
    return negativo ? QLatin1Char('-') + texto : texto;
}

// Reverses FormatarMoeda. Blank text and text that Currency cannot parse both give a null value,
// so a caller cannot tell them apart.
QVariant LerMoeda(const QString& texto) {
    QString limpo = texto.trimmed();
    if (limpo.isEmpty())
        return {};
    // The thousands points of the shown form go before the value is read.
    if (limpo.contains(QLatin1Char(',')))
        limpo.remove(QLatin1Char('.'));
    // "1.234,56" arrives here as "1234,56". A text without a comma keeps its points, because there
    // they may be the decimal mark.
    const std::optional<Currency> c = Currency::Parse(limpo);
    return c ? QVariant::fromValue(*c) : QVariant();
}

QDate LerData(const QString& texto) {
    return QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

using Tipo = TfrmNFSeCadastroAba::TTipoCampo;

// The text an editor or a cell of its kind shows for a value.
QString TextoDoValor(Tipo tipo, const QVariant& valor) {
    // The counterpart of ValorDoTexto: a new kind with its own text form needs a case in both, or
    // a shown value will not read back as the same value. A null date or amount gives an empty
    // text.
    switch (tipo) {
        case Tipo::Data: {
            const QDateTime d = valor.toDateTime();
            return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
        }
        case Tipo::Moeda:
            return FormatarMoeda(valor, 2);
        case Tipo::Percentual4:
            return FormatarMoeda(valor, 4);
        default:
            return valor.toString();
    }
}

// The value of the text typed in an editor or a cell of its kind (nothing typed: null).
QVariant ValorDoTexto(Tipo tipo, const QString& texto) {
    // Unreadable dates, amounts and integers become null just as blank ones do. No error is raised
    // here, so the redisplay after the write is what shows the user that the text was not taken.
    switch (tipo) {
        case Tipo::Data: {
            const QDate d = LerData(texto);
            // A valid date with a null time gives a QDateTime at midnight, so date fields are
            // stored as the start of the day.
            return d.isValid() ? QVariant(QDateTime(d, QTime())) : QVariant();
        }
        case Tipo::Moeda:
        case Tipo::Percentual4:
            return LerMoeda(texto);
        case Tipo::Inteiro: {
            bool ok = false;
            // The ok flag keeps blank or non-numeric text from being stored as 0, which is what
            // toInt returns on failure.
            const int n = texto.trimmed().toInt(&ok);
            return ok ? QVariant(n) : QVariant();
        }
        default:
            return texto.isEmpty() ? QVariant() : QVariant(texto);
    }
}

}  // namespace

// DadosCliente is a one-row memory table holding the customer code that the selector is bound to.
// The null row is appended here because the later code just calls SetValue on it and adds no row.
TfrmNFSeCadastroAba::TfrmNFSeCadastroAba(QWidget* parent) : TfrmBasicaCadastroAba(parent) {
    setObjectName(QStringLiteral("frmNFSeCadastroAba"));
    platform::db::MemoryField f;
    f.name = QStringLiteral("ID_CLIENTE");
    f.type = platform::db::FieldType::Integer;
    DadosCliente.AddField(f);
    DadosCliente.Open();
    DadosCliente.Append({QVariant()});
    Construir();
}

TfrmNFSeCadastroAba::~TfrmNFSeCadastroAba() {
    // The pages go while the session and the customer row they are bound to still exist.
    FCarregando = true;
    // Left to the QWidget destructor, the pages would be deleted after this class's members, the
    // session and DadosCliente among them. With FCarregando set, CampoAlterado and GravarMestre
    // return at once if a dying editor still signals.
    delete pgRPS;
    pgRPS = nullptr;
}

// Gives null for a column without a bound editor, so callers have to test the result before using
// it.
QWidget* TfrmNFSeCadastroAba::Editor(const QString& Coluna) const {
    for (const TVinculo& v : FVinculos)
        if (v.Coluna == Coluna)
            return v.Editor;
    return nullptr;
}

QTableWidget* TfrmNFSeCadastroAba::Grade(TConjuntoRPS Conjunto) const {
    return FGrades.value(int(Conjunto)).Tabela;
}

QWidget* TfrmNFSeCadastroAba::Pagina(const QString& Titulo) const {
    return FPaginas.value(Titulo);
}

// A title that is not registered counts as not visible.
bool TfrmNFSeCadastroAba::PaginaVisivel(const QString& Titulo) const {
    QWidget* p = FPaginas.value(Titulo);
    return p && pgRPS->isTabVisible(pgRPS->indexOf(p));
}

void TfrmNFSeCadastroAba::MostrarPagina(const QString& Titulo) {
    if (QWidget* p = FPaginas.value(Titulo))
        pgRPS->setCurrentWidget(p);
}

// Hiding the tab leaves the page and its editors in place, so Editor still finds them and
// ExibirMestre still fills them.
void TfrmNFSeCadastroAba::PaginaVisivelDefinir(QWidget* Pagina_, bool Visivel) {
    pgRPS->setTabVisible(pgRPS->indexOf(Pagina_), Visivel);
}

// The column is found by its title, not by its field name, and an unknown title gives false.
bool TfrmNFSeCadastroAba::ColunaVisivel(TConjuntoRPS Conjunto, const QString& Titulo) const {
    const TGrade g = FGrades.value(int(Conjunto));
    for (int i = 0; i < g.Colunas.size(); ++i)
        if (g.Colunas[i].Titulo == Titulo)
            return !g.Tabela->isColumnHidden(i);
    return false;
}

// Takes ownership of the session and shows it in dependent steps: open the record, fill the lists,
// set visibility and permissions, then show the values. FCarregando holds back the field rules and
// the preview throughout, and they run once at the end.
void TfrmNFSeCadastroAba::Abrir(int Codigo, int Usuario, std::unique_ptr<TSessaoRPSFireDAC> Sessao,
                                bool Permitida_) {
    FCarregando = true;
    try {
        FSessao = std::move(Sessao);
        FSessao->Abrir(Codigo, Usuario,
                       platform::base::DateTimeToTDateTime(QDateTime::currentDateTime()),
                       FSessao->AliquotaISSConfigurada());
        CachedTable& m = FSessao->Mestre();
        // Editing needs both the caller's permission and a master row with no ID_NFSE. A record
        // that already has one opens for reading, whatever Permitida_ says.
        FPermitida = Permitida_ && m.Value(0, QStringLiteral("ID_NFSE")).isNull();
        // The lookup lists, each read on its first use.
        for (TVinculo& v : FVinculos) {
            if (v.Tipo != TTipoCampo::Catalogo)
                continue;
            auto* combo = static_cast<QComboBox*>(v.Editor);
            MemoryTable& lista = FSessao->Catalogo(v.Catalogo);
            const int chave = lista.FieldIndex(v.Chave), exibicao = lista.FieldIndex(v.Exibicao);
            // Clearing the combo and adding its first entry both move the current index and signal
            // it. FExibindo marks these moves as display rather than a user's choice.
            FExibindo = true;
            combo->clear();
            // The blank entry carries null data. ExibirEditor selects it for a null or blank
            // column, and choosing it clears the field.
            combo->addItem(QString(), QVariant());
            for (int p = 0; p < lista.RecordCount(); ++p)
                combo->addItem(lista.ValueAt(p, exibicao).toString(), lista.ValueAt(p, chave));
            FExibindo = false;
        }
        {
            MemoryTable& tomadores = FSessao->Catalogo(TCatalogoRPS::crTomadoresExterior);
            FExibindo = true;
            cbReutilizarTomador->clear();
            for (int p = 0; p < tomadores.RecordCount(); ++p) {
                const auto valor = [&](const char* c) {
                    return tomadores.ValueAt(p, tomadores.FieldIndex(QLatin1String(c))).toString();
                };
                // The multi-argument form of arg replaces all the places in one pass, so a "%1"
                // inside a name is not taken for a placeholder. The item's data is the ID_RPS.
                cbReutilizarTomador->addItem(QStringLiteral("%1 | %2 | NFS-e %3")
                                                 .arg(valor("NFSE_TOM_EXT_NOME"),
                                                      valor("NFSE_TOM_EXT_NIF"), valor("ID_NFSE")),
                                             valor("ID_RPS").toInt());
            }
            // Adding to an empty combo selects its first entry; -1 undoes that, so nothing looks
            // chosen when the tab opens.
            cbReutilizarTomador->setCurrentIndex(-1);
            FExibindo = false;
        }
        // The customer selector over the session's customers list.
        DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                              m.Value(0, QStringLiteral("ID_CLIENTE")));
        fraCliente->DefinirCamposLista(QStringLiteral("CLI_IDCLIENTE"),
                                       QStringLiteral("CLI_RAZAOSOCIAL"));
        // The selector is given the address of this session's customers list, so it has to be
        // configured again for each session opened.
        ConfigurarCliente();
        FExibirDocumentosAjuste = false;
        FExibirDetalhesAjuste = false;
        // -1 means that no service line is being included. CalcularTotais does nothing at 0 or
        // above, so a value left from an earlier record would stop the totals. This and the two
        // display flags are reset before the visibility methods that read them.
        FLinhaServico = -1;
        AplicarVisibilidadeServico();
        AplicarVisibilidadePaginas();
        AplicarColunasDocumentos();
        DefinirTitulo(t::kTitulo, Codigo > 0);
        lbCodigo->setText(Codigo > 0 ? QString::number(Codigo) : QString());
        if (FPermitida)
            FSessao->CarregarPadroesFiscaisEmpresa();
        // The pages are disabled one by one instead of the whole tab widget, so a read-only record
        // can still be browsed tab by tab.
        for (int p = 0; p < pgRPS->count(); ++p)
            pgRPS->widget(p)->setEnabled(FPermitida);
        btConfirma->setEnabled(FPermitida);
        fraCliente->SetSomenteLeitura(!FPermitida);
        // Keeps the CST the record opened with. AplicarDebitosProprios passes it as the previous
        // CST and stores the one it gets back, so it must be set before the first call below.
        FCstFederal = m.Value(0, QStringLiteral("NFSE_CST_PISCOFINS")).toString().trimmed();
        ExibirMestre();
        ExibirGrades();
        AtualizarRemoverServico();
        AtualizarEstadoDestinatario();
        pgRPS->setCurrentIndex(0);
        FPaginaAnterior = pgRPS->currentWidget();
    } catch (...) {
        // The flag is released before the exception goes on; left set, it would make CampoAlterado
        // ignore later edits.
        FCarregando = false;
        throw;
    }
    FCarregando = false;
    // These steps wait until FCarregando is off because AtualizarPreviaRTC returns at once while
    // it is on. The own debits are applied for editable records alone, since they work on the
    // session, and ExibirMestre then shows the result.
    if (FPermitida) {
        AplicarDebitosProprios();
        ExibirMestre();
    }
    AtualizarPreviaRTC();
    if (QWidget* emissao = Editor(QStringLiteral("DTHR_EMISSAO")))
        emissao->setFocus();
}

// Display.

void TfrmNFSeCadastroAba::ExibirEditor(const TVinculo& v) {
    const QVariant valor = FSessao->Mestre().Value(0, v.Coluna);
    switch (v.Tipo) {
        case TTipoCampo::Memo:
            static_cast<QPlainTextEdit*>(v.Editor)->setPlainText(valor.toString());
            break;
        case TTipoCampo::Catalogo:
        case TTipoCampo::Lista: {
            auto* c = static_cast<QComboBox*>(v.Editor);
            // With no matching entry the index stays -1 and the combo shows nothing, while the
            // session keeps its value. Both sides are compared trimmed, so a padded "01 " still
            // finds "01".
            int i = -1;
            for (int p = 0; p < c->count() && i < 0; ++p) {
                const QVariant d = c->itemData(p);
                if (d.isNull()
                        ? valor.isNull() || valor.toString().trimmed().isEmpty()
                        : !valor.isNull() && d.toString().trimmed() == valor.toString().trimmed())
                    i = p;
            }
            c->setCurrentIndex(i);
            break;
        }
        default: {
            auto* e = static_cast<QLineEdit*>(v.Editor);
            // setText clears the modified mark, so an editor is refreshed normally until the user
            // types in it again.
            const QString texto = TextoDoValor(v.Tipo, valor);
            // A field being typed in keeps the user's text (an amount recalculates as it is typed).
            if (!(e->hasFocus() && e->isModified()))
                e->setText(texto);
            break;
        }
    }
}

void TfrmNFSeCadastroAba::ExibirMestre() {
    // Can be called before a session is set or with an empty master; nothing is drawn then.
    if (!FSessao || FSessao->Mestre().RowCount() == 0)
        return;
    FExibindo = true;
    for (const TVinculo& v : FVinculos)
        ExibirEditor(v);
    const CachedTable& m = FSessao->Mestre();
    // The box is ticked for the indicator "0" and for nothing else: an empty indicator leaves it
    // unticked.
    chkTomadorDestinatario->setChecked(
        m.Value(0, QStringLiteral("NFSE_IND_DEST")).toString().trimmed() == QLatin1String("0"));
    chkExportacao->setChecked(
        m.Value(0, QStringLiteral("NFSE_COMEX_EXPORTACAO")).toString().trimmed() ==
        QLatin1String("S"));
    // Any origin other than 1, null included, selects button 0.
    const int retencao = m.Value(0, QStringLiteral("RETISSQN_ORIGEM")).toInt();
    if (QAbstractButton* b = rgRetencao->button(retencao == 1 ? 1 : 0))
        b->setChecked(true);
    // The own debits are computed (read-only) for CST 01 and 02.
    const bool calculados =
        DebitosPropriosCalculados(m.Value(0, QStringLiteral("NFSE_CST_PISCOFINS")).toString());
    for (const char* c : {"NFSE_PIS_PROPRIO", "NFSE_COFINS_PROPRIO"})
        if (auto* e = qobject_cast<QLineEdit*>(Editor(QLatin1String(c))))
            e->setReadOnly(calculados);
    // The flag is a plain bool, not a counter, and ExibirCliente sets and clears it itself.
    // Calling that method inside this block would end the block's protection early.
    FExibindo = false;
    ExibirCliente();
}

// Copies the master's customer code into the selector's one-row table and redraws it. While
// FExibindo is on, GravarMestre ignores a choice the selector may report, so showing a customer
// does not write it back.
void TfrmNFSeCadastroAba::ExibirCliente() {
    FExibindo = true;
    DadosCliente.SetValue(QStringLiteral("ID_CLIENTE"),
                          FSessao->Mestre().Value(0, QStringLiteral("ID_CLIENTE")));
    fraCliente->AtualizarExibicao();
    FExibindo = false;
}

void TfrmNFSeCadastroAba::ExibirGrade(TConjuntoRPS Conjunto) {
    TGrade& g = FGrades[int(Conjunto)];
    const CachedTable& t = FSessao->Conjunto(Conjunto);
    FExibindo = true;
    // The row is remembered because changing the row count can move the selection. It is clamped
    // at the end: row 4 in a grid cut to 3 rows becomes 2, and no selection (-1) becomes 0.
    const int atual = g.Tabela->currentRow();
    g.Tabela->setRowCount(t.RowCount());
    for (int r = 0; r < t.RowCount(); ++r) {
        for (int c = 0; c < g.Colunas.size(); ++c) {
            const TColunaGrade& col = g.Colunas[c];
            const QVariant valor = t.Value(r, col.Campo);
            if (col.Tipo == TTipoCampo::Catalogo || col.Tipo == TTipoCampo::Lista) {
                // A combo is built once per cell and reused on later refreshes, so its list is not
                // loaded again and its signal is not connected twice.
                auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(r, c));
                if (!combo) {
                    combo = new QComboBox(g.Tabela);
                    combo->addItem(QString(), QVariant());
                    if (col.Tipo == TTipoCampo::Lista) {
                        for (const auto& [v, texto] : col.Itens)
                            combo->addItem(texto, v);
                    } else {
                        MemoryTable& lista = FSessao->Catalogo(col.Catalogo);
                        // Grid lists take the key from field 0, whereas the lists loaded in Abrir
                        // name their key field. A catalogue used in a grid must therefore have its
                        // key first.
                        const int chave = 0, exibicao = lista.FieldIndex(col.Exibicao);
                        for (int p = 0; p < lista.RecordCount(); ++p)
                            combo->addItem(lista.ValueAt(p, exibicao).toString(),
                                           lista.ValueAt(p, chave));
                    }
                    g.Tabela->setCellWidget(r, c, combo);
                    const int chave = int(Conjunto);
                    // The handler looks for the row that holds the combo at the time of the
                    // signal, since removing a line shifts the ones below and a captured row
                    // number would go stale. The grid is likewise looked up by its key.
                    connect(combo, &QComboBox::currentIndexChanged, this, [this, chave, combo, c] {
                        if (FExibindo || FCarregando)
                            return;
                        TGrade& gr = FGrades[chave];
                        for (int l = 0; l < gr.Tabela->rowCount(); ++l)
                            if (gr.Tabela->cellWidget(l, c) == combo) {
                                gr.Tabela->setCurrentCell(l, c);
                                GravarCelula(gr, l, c);
                            }
                    });
                }
                // Index 0 is the blank entry, used for a null value and for one missing from the
                // list.
                int i = 0;
                for (int p = 1; p < combo->count(); ++p)
                    if (!valor.isNull() &&
                        combo->itemData(p).toString().trimmed() == valor.toString().trimmed())
                        i = p;
                combo->setCurrentIndex(i);
                combo->setEnabled(!col.SomenteLeitura);
                continue;
            }
            // setItem takes ownership of the new item and deletes the one it replaces, so text
            // cells are simply rebuilt at each refresh.
            auto* item = new QTableWidgetItem(TextoDoValor(col.Tipo, valor));
            if (col.SomenteLeitura)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g.Tabela->setItem(r, c, item);
        }
    }
    if (t.RowCount() > 0)
        g.Tabela->setCurrentCell(qBound(0, atual, t.RowCount() - 1),
                                 qMax(0, g.Tabela->currentColumn()));
    FExibindo = false;
    if (Conjunto == TConjuntoRPS::Itens) {
        Currency soma;
        // The total is summed from the session's rows, not from the cell texts, and a line without
        // a value counts as zero.
        for (int r = 0; r < t.RowCount(); ++r)
            soma = soma + MoedaDe(t.Value(r, QStringLiteral("VALOR_SERVICO"))).value_or(Currency());
        lbTotalServicos->setText(soma.ToString(2));
    }
}

void TfrmNFSeCadastroAba::ExibirGrades() {
    for (auto it = FGrades.cbegin(); it != FGrades.cend(); ++it)
        ExibirGrade(it->Conjunto);
}

// Writing the editors.

void TfrmNFSeCadastroAba::GravarEditor(const TVinculo& v) {
    // Read-only bindings and non-editable records stop here, so nothing reaches the session from
    // them.
    if (!FSessao || v.SomenteLeitura || !Editavel())
        return;
    QVariant valor;
    switch (v.Tipo) {
        case TTipoCampo::Memo:
            valor = static_cast<QPlainTextEdit*>(v.Editor)->toPlainText();
            break;
        case TTipoCampo::Catalogo:
        case TTipoCampo::Lista: {
            auto* c = static_cast<QComboBox*>(v.Editor);
            // A combo with nothing selected (-1) writes null.
            valor = c->currentIndex() >= 0 ? c->currentData() : QVariant();
            // Fixed lists store a blank choice as null rather than as an empty text.
            if (v.Tipo == TTipoCampo::Lista && valor.toString().isEmpty())
                valor = QVariant();
            break;
        }
        default:
            valor = ValorDoTexto(v.Tipo, static_cast<QLineEdit*>(v.Editor)->text());
            break;
    }
    // When Avisando reports failure, the editor is redrawn from the session and the rules are
    // skipped, as the column did not change. ExibirEditor still leaves the text of a focused,
    // modified editor alone.
    if (!Avisando([&] { FSessao->Mestre().SetValue(0, v.Coluna, valor); })) {
        ExibirEditor(v);
        return;
    }
    CampoAlterado(v.Coluna);
}

// Enters a value through the editor itself, so that it follows the same signals as user input.
// Columns without a binding are ignored.
void TfrmNFSeCadastroAba::Digitar(const QString& Coluna, const QVariant& Valor) {
    for (const TVinculo& v : FVinculos) {
        if (v.Coluna != Coluna)
            continue;
        if (v.Tipo == TTipoCampo::Catalogo || v.Tipo == TTipoCampo::Lista) {
            auto* c = static_cast<QComboBox*>(v.Editor);
            int i = -1;
            for (int p = 0; p < c->count(); ++p)
                if (c->itemData(p).toString() == Valor.toString())
                    i = p;
            // A value missing from the list clears the selection. If the index is already the
            // right one, Qt sends no change signal.
            c->setCurrentIndex(i);
        } else if (v.Tipo == TTipoCampo::Memo) {
            static_cast<QPlainTextEdit*>(v.Editor)->setPlainText(Valor.toString());
        } else {
            auto* e = static_cast<QLineEdit*>(v.Editor);
            e->setText(Valor.toString());
            // setText does not raise editingFinished, so it is emitted by hand to stand for
            // leaving the field.
            emit e->editingFinished();
        }
        return;
    }
}

void TfrmNFSeCadastroAba::DigitarCelula(TConjuntoRPS Conjunto, int Linha, const QString& Coluna,
                                        const QVariant& Valor) {
    TGrade& g = FGrades[int(Conjunto)];
    for (int c = 0; c < g.Colunas.size(); ++c) {
        if (g.Colunas[c].Campo != Coluna)
            continue;
        // The cell becomes current before it changes, as it would under a user's hand;
        // AplicarColunasDocumentos, for one, reads the current row.
        g.Tabela->setCurrentCell(Linha, c);
        if (auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(Linha, c))) {
            int i = 0;
            for (int p = 1; p < combo->count(); ++p)
                if (combo->itemData(p).toString() == Valor.toString())
                    i = p;
            // Unlike Digitar, a value that is not found falls back to the blank entry at 0, which
            // GravarCelula writes as null.
            combo->setCurrentIndex(i);
        } else if (QTableWidgetItem* item = g.Tabela->item(Linha, c)) {
            item->setText(Valor.toString());
        }
        return;
    }
}

void TfrmNFSeCadastroAba::GravarCelula(TGrade& g, int Linha, int Coluna) {
    // Position checks come before the column is read, because the signal may bring -1 or a cell
    // that is not in the grid.
    if (!FSessao || !Editavel() || Linha < 0 || Coluna < 0 || Coluna >= g.Colunas.size())
        return;
    const TColunaGrade& col = g.Colunas[Coluna];
    CachedTable& t = FSessao->Conjunto(g.Conjunto);
    if (Linha >= t.RowCount() || col.SomenteLeitura)
        return;
    QVariant valor;
    if (auto* combo = qobject_cast<QComboBox*>(g.Tabela->cellWidget(Linha, Coluna))) {
        // Entry 0 is the blank one, so both 0 and -1 give null.
        valor = combo->currentIndex() > 0 ? combo->currentData() : QVariant();
    } else if (QTableWidgetItem* item = g.Tabela->item(Linha, Coluna)) {
        valor = ValorDoTexto(col.Tipo, item->text());
    }
    try {
        if (g.Conjunto == TConjuntoRPS::Itens && col.Campo == QLatin1String("ID_PRODUTO")) {
            // A chosen service brings its price, replacing a typed value.
            FAtualizandoServico = true;
            // EscolherServicoRPS takes the place of the plain SetValue for this column; a cleared
            // service is passed as 0. FAtualizandoServico keeps AtualizarPreviaRTC quiet until the
            // choice is complete.
            EscolherServicoRPS(*FSessao, Linha, valor.toInt());
            FAtualizandoServico = false;
        } else {
            t.SetValue(Linha, col.Campo, valor);
        }
    } catch (const platform::db::DbError& e) {
        FAtualizandoServico = false;
        // After the message the flow goes on, so the redraw below puts the session's value back in
        // the cell.
        AvisarValidacao(e.Mensagem());
    }
    // Redrawing also brings accepted text to its standard form: "1234,5" typed in an amount cell
    // comes back as "1.234,50".
    ExibirGrade(g.Conjunto);
    if (g.Conjunto == TConjuntoRPS::Itens) {
        LinhaServicoAlterada(Linha, col.Campo);
    } else if (g.Conjunto == TConjuntoRPS::DocumentosAjuste) {
        // The origin of the current document decides which columns are shown, and page visibility
        // is worked out from the session, so both are refreshed after an edit.
        AplicarColunasDocumentos();
        AplicarVisibilidadePaginas();
    }
}

// Writes a value that does not come from a bound editor, such as the chosen customer, and then
// runs the same rules. The FExibindo test keeps a redraw from being taken for a change.
void TfrmNFSeCadastroAba::GravarMestre(const QString& Coluna, const QVariant& Valor) {
    if (FExibindo || FCarregando || !FSessao)
        return;
    FSessao->Mestre().SetValue(0, Coluna, Valor);
    CampoAlterado(Coluna);
}

// The rules as the user types.

void TfrmNFSeCadastroAba::CampoAlterado(const QString& Coluna) {
    // Runs after the new value is in the session, since the rules read it from there. A column can
    // match several tests, but the totals and own-debit lists share no name: VLR_PIS takes the
    // first path and NFSE_ALIQ_PIS the second.
    if (FCarregando || !FSessao)
        return;
    if (Coluna == QLatin1String("NFSE_COD_TRIB_NACIONAL"))
        AplicarVisibilidadeServico();
    if (Coluna.startsWith(QLatin1String("NFSE_COMEX_")) ||
        Coluna.startsWith(QLatin1String("NFSE_TOM_EXT_")))
        AplicarVisibilidadePaginas();
    // The municipality is handled before the DEST_ test below, so the preview is computed with the
    // recipient data already filled in.
    if (Coluna == QLatin1String("DEST_COD_MUNICIPIO"))
        PreencherMunicipioDestinatarioRPS(
            *FSessao, FSessao->Mestre().Value(0, QStringLiteral("DEST_COD_MUNICIPIO")).toInt());
    if (Coluna.startsWith(QLatin1String("DEST_")))
        AtualizarPreviaRTC();
    if (Coluna == QLatin1String("NFSE_IND_DEST")) {
        AtualizarEstadoDestinatario();
        AtualizarPreviaRTC();
    }
    if (kCamposTotais.contains(Coluna)) {
        // Totals come before the preview, which is built from the same session and would otherwise
        // use the old amounts.
        CalcularTotais();
        AtualizarPreviaRTC();
    }
    if (kCamposDebitos.contains(Coluna) && !FAtualizandoValoresFederais) {
        AplicarDebitosProprios();
        AtualizarPreviaRTC();
    }
    // One last redraw shows what the rules changed in other fields, including when no preview was
    // run.
    ExibirMestre();
}

void TfrmNFSeCadastroAba::AplicarDebitosProprios() {
    if (FAtualizandoValoresFederais || !FSessao)
        return;
    FAtualizandoValoresFederais = true;
    try {
        // The nfse:: prefix is needed: inside the class the plain name finds this method, which
        // takes no arguments. The returned CST becomes the previous one for the next call.
        FCstFederal = nfse::AplicarDebitosProprios(*FSessao, FCstFederal);
    } catch (...) {
        // Without this release a single failure would turn the own-debit rule off for as long as
        // the tab lives.
        FAtualizandoValoresFederais = false;
        throw;
    }
    FAtualizandoValoresFederais = false;
}

void TfrmNFSeCadastroAba::CalcularTotais() {
    // Totals are held back while a service line is being included (FLinhaServico at 0 or above);
    // ConcluirLinhaServico resets the index and calls again. FCalculando stops a recalculation
    // from starting another.
    if (FCarregando || FCalculando || !Editavel() || FLinhaServico >= 0)
        return;
    FCalculando = true;
    try {
        RecalcularTotaisRPS(*FSessao);
    } catch (...) {
        FCalculando = false;
        throw;
    }
    FCalculando = false;
}

void TfrmNFSeCadastroAba::AtualizarPreviaRTC() {
    if (FCarregando || FAtualizandoPreviaRTC || FAtualizandoServico || !FSessao)
        return;
    FAtualizandoPreviaRTC = true;
    // The second argument tells the preview whether a service line is still being included.
    const QString texto = PreviaRTC(*FSessao, FLinhaServico >= 0);
    FAtualizandoPreviaRTC = false;
    lbPreviaRTC->setText(texto);
    ExibirMestre();
}

void TfrmNFSeCadastroAba::AplicarVisibilidadeServico() {
    const TVisibilidadeServicoRPS v = VisibilidadeServicoRPS(
        FSessao->Mestre().Value(0, QStringLiteral("NFSE_COD_TRIB_NACIONAL")).toString());
    QTableWidget* itens = Grade(TConjuntoRPS::Itens);
    // These columns are addressed by position, so a change in the column order of the services
    // grid has to be repeated here.
    for (int c : {3, 4, 5})
        itens->setColumnHidden(c, !v.ColunasBemLocado);
    PaginaVisivelDefinir(Pagina(t::kPgEvento), v.PaginaEvento);
    PaginaVisivelDefinir(Pagina(t::kPgCondominio), v.PaginaCondominio);
    PaginaVisivelDefinir(Pagina(t::kPgImoveis), v.PaginaImoveis);
    for (QWidget* w : ControlesImobiliarios)
        if (w)
            w->setVisible(v.ControlesImobiliarios);
}

void TfrmNFSeCadastroAba::AplicarVisibilidadePaginas() {
    const TVisibilidadePaginasRPS v = VisibilidadePaginasRPS(*FSessao, FExibirDocumentosAjuste);
    PaginaVisivelDefinir(Pagina(t::kPgTomadorExterior), v.TomadorExterior);
    PaginaVisivelDefinir(Pagina(t::kPgComercioExterior), v.ComercioExterior);
    PaginaVisivelDefinir(Pagina(t::kPgDocumentos), v.DocumentosAjuste);
}

void TfrmNFSeCadastroAba::AplicarColunasDocumentos() {
    if (!FSessao)
        return;
    const TGrade& g = FGrades[int(TConjuntoRPS::DocumentosAjuste)];
    const CachedTable& t = FSessao->Conjunto(TConjuntoRPS::DocumentosAjuste);
    const int linha = g.Tabela->currentRow();
    // With no current row, or one the session does not have, the origin is taken as 0 and the
    // columns follow from that.
    const int origem =
        linha >= 0 && linha < t.RowCount() ? t.Value(linha, QStringLiteral("ORIGEM")).toInt() : 0;
    const QStringList visiveis = ColunasDocumentosAjusteVisiveis(FExibirDetalhesAjuste, origem);
    for (int c = 0; c < g.Colunas.size(); ++c)
        g.Tabela->setColumnHidden(c, !visiveis.contains(g.Colunas[c].Titulo));
    btDetalhesDocumento->setText(TextoBotaoDetalhesAjuste(FExibirDetalhesAjuste));
}

void TfrmNFSeCadastroAba::AtualizarRemoverServico() {
    btRemoverServico->setEnabled(FPermitida &&
                                 FSessao->Conjunto(TConjuntoRPS::Itens).RowCount() > 0);
}

void TfrmNFSeCadastroAba::AtualizarEstadoDestinatario() {
    // The recipient group is open for any indicator but "0". With no session
    // IndicadorDestinatarioRTC answers "0", which keeps it closed.
    grpDestinatario->setEnabled(IndicadorDestinatarioRTC() != QLatin1String("0"));
}

QString TfrmNFSeCadastroAba::IndicadorDestinatarioRTC() const {
    return FSessao ? nfse::IndicadorDestinatarioRTC(*FSessao) : QStringLiteral("0");
}

// The service lines.

void TfrmNFSeCadastroAba::LinhaServicoAlterada(int Linha, const QString& Coluna) {
    Q_UNUSED(Coluna);
    // A line typed outside "Incluir serviço" (a change of a posted line) is posted at once.
    if (FLinhaServico != Linha)
        ConcluirLinhaServico(Linha);
    AtualizarRemoverServico();
    if (FLinhaServico < 0)
        AtualizarPreviaRTC();
    else
        lbPreviaRTC->setText(PreviaRTC(*FSessao, true));
}

void TfrmNFSeCadastroAba::ConcluirLinhaServico(int Linha) {
    // Must come first: CalcularTotais returns without doing anything while the index is 0 or
    // above. The line's own rules then run before the totals, and the preview follows them.
    FLinhaServico = -1;
    AposGravarLinhaRPS(*FSessao, Linha);
    CalcularTotais();
    AtualizarPreviaRTC();
    ExibirMestre();
}

// Also gives -1 when the grid's row lies beyond the session's rows, so a result of 0 or more is a
// valid index into the set.
int TfrmNFSeCadastroAba::LinhaAtual(TConjuntoRPS Conjunto) const {
    const int r = Grade(Conjunto)->currentRow();
    return r >= 0 && r < FSessao->Conjunto(Conjunto).RowCount() ? r : -1;
}

// The customer selector over the session's customers list; a choice goes into the master.
void TfrmNFSeCadastroAba::ConfigurarCliente() {
    // The callbacks capture this and reach the session through FSessao when they run. The second
    // one writes the choice to the master, where a code of 0 or below means no customer and is
    // stored as null.
    fraCliente->ConfigurarCatalogo(
        &DadosCliente, QStringLiteral("ID_CLIENTE"), &FSessao->Catalogo(TCatalogoRPS::crTomadores),
        [this](QObject*) { FSessao->Catalogo(TCatalogoRPS::crTomadores, true); },
        [this](QObject*) {
            const int cliente = fraCliente->CodigoAtual();
            GravarMestre(QStringLiteral("ID_CLIENTE"),
                         cliente > 0 ? QVariant(cliente) : QVariant());
        });
}

void TfrmNFSeCadastroAba::AtualizarAoAtivarAba() {
    // The customers list is requested again before the selector is bound to it and redrawn. A
    // failure is shown as a message and goes no further, so the user can go on working in the tab.
    try {
        fraCliente->AtualizarLista();
        FSessao->Catalogo(TCatalogoRPS::crTomadores, true);
        ConfigurarCliente();
        ExibirCliente();
    } catch (const std::exception& e) {
        ExibirMensagem(t::kFalhaClientes + platform::db::ErrorText(e));
    }
}

}  // namespace nfse
