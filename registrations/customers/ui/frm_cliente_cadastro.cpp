/*
 * Runs the customer record form: it builds labelled editors bound to column names, loads them from
 * the persistence object and writes edits straight back to it. Vincular connects an editor's
 * change signal to Gravar, and CarregarEditor does the reverse trip, so the persistence object,
 * not the widgets, holds the current state of the record. FCarregando separates the two
 * directions: it is raised while code fills widgets, and Gravar and GravarCelula then ignore the
 * resulting signals. Abrir must run before saving, lookups or detail edits, because it supplies
 * the persistence object and creates the save flow. The phone, weapon and history grids work on
 * cached tables, linking a grid line to its table row through an index kept in the cells.
 */
#include "registrations/customers/ui/frm_cliente_cadastro.h"

#include "registrations/customers/ui/frm_cliente_cadastro_pecas.h"

#include "framework/messages/core/mensagem_control.h"
#include "platform/base/currency.h"
#include "platform/base/valor_digitado.h"
#include "platform/db/cached_updates.h"
#include "platform/net/cep_service.h"
#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data.h"
#include "registrations/customers/core/fluxo_gravacao_ficha_cliente.h"
#include "registrations/customers/store/endereco_ficha_cliente.h"
#include "registrations/customers/store/persistencia_ficha_cliente.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

namespace registrations {

using framework::TAcaoCadastroSimples;
using framework::TConfirmacaoCadastro;
using framework::TMensagemControl;
using platform::base::Currency;

using namespace ficha_cliente;

// An empty function restores the default opener, which hands the target to the desktop, so
// AbrirContatoClick has something to call after either kind of argument.
void TfrmClienteCadastro::DefinirAbridorContato(std::function<void(const QString&)> Abridor) {
    AbridorContato() = Abridor ? std::move(Abridor)
                               : [](const QString& alvo) { QDesktopServices::openUrl(QUrl(alvo)); };
}

TfrmClienteCadastro::~TfrmClienteCadastro() = default;

// Registers the editor under its column and picks the write-back signal from the widget's real
// class. A widget that matches none of the casts is only registered, so its changes have to reach
// Gravar by another route.
void TfrmClienteCadastro::Vincular(const QString& Coluna, QWidget* Editor, TTipoEditor Tipo) {
    FEditores.insert(Coluna, Editor);
    FTipos.insert(Coluna, Tipo);
    Editor->setObjectName(Coluna);
    if (auto* caixa = qobject_cast<QCheckBox*>(Editor)) {
        connect(caixa, &QCheckBox::toggled, this, [this, Coluna](bool marcado) {
            // The person type is stored as J or F, while other check boxes store S or N.
            // CarregarEditor accepts both J and S as checked.
            if (Coluna == QLatin1String("CLI_TPPESSOA"))
                Gravar(Coluna, marcado ? QStringLiteral("J") : QStringLiteral("F"));
            else
                Gravar(Coluna, marcado ? QStringLiteral("S") : QStringLiteral("N"));
        });
    } else if (auto* texto = qobject_cast<QLineEdit*>(Editor)) {
        // textEdited fires for user typing but not for setText, so the case conversion below does
        // not call this handler again.
        connect(texto, &QLineEdit::textEdited, this, [this, Coluna, texto, Tipo](QString t) {
            if (Tipo == TTipoEditor::Maiusculo || Tipo == TTipoEditor::Minusculo) {
                // setText moves the cursor to the end. Putting it back lets the user go on typing
                // in the middle of a word.
                const int cursor = texto->cursorPosition();
                t = Tipo == TTipoEditor::Maiusculo ? t.toUpper() : t.toLower();
                texto->setText(t);
                texto->setCursorPosition(cursor);
            }
            if (Tipo == TTipoEditor::Moeda) {
                // Text that cannot be read as an amount is stored as null rather than as zero.
                const auto valor = platform::base::LerValorDigitado(t);
                Gravar(Coluna, valor ? QVariant::fromValue(*valor) : QVariant());
                return;
            }
            // With an input mask, text() leaves out the positions not yet filled, so the mask's
            // blanks do not reach the record.
            if (!texto->inputMask().isEmpty())
                t = texto->text();
            Gravar(Coluna, t.isEmpty() ? QVariant() : QVariant(t));
        });
    } else if (auto* lista = qobject_cast<QComboBox*>(Editor)) {
        // An editable list stores its visible text and a fixed one stores the data of the chosen
        // item. The blank first item of a fixed list carries null data, so choosing it clears the
        // column.
        connect(lista, &QComboBox::currentIndexChanged, this, [this, Coluna, lista] {
            if (lista->isEditable())
                Gravar(Coluna, lista->currentText().isEmpty() ? QVariant()
                                                              : QVariant(lista->currentText()));
            else
                Gravar(Coluna, lista->currentData());
        });
    } else if (auto* data = qobject_cast<platform::ui::TEditorData*>(Editor)) {
        connect(data, &QDateEdit::dateChanged, this, [this, Coluna, data] {
            Gravar(Coluna, data->Vazio() ? QVariant() : QVariant(data->Data()));
        });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(Editor)) {
        // Unlike textEdited, textChanged also fires on setPlainText, so loading a memo reaches
        // Gravar and is stopped there only by FCarregando. The upper case goes to the stored
        // value; the memo keeps showing what was typed.
        connect(memo, &QPlainTextEdit::textChanged, this, [this, Coluna, memo] {
            const QString t = memo->toPlainText().toUpper();
            Gravar(Coluna, t.isEmpty() ? QVariant() : QVariant(t));
        });
    }
}

// The page becomes the parent of both widgets and so owns them. The label is kept by column
// because AtualizarPessoa rewrites some captions later.
QLineEdit* TfrmClienteCadastro::Texto(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                                      TTipoEditor Tipo) {
    auto* editor = new QLineEdit(Pagina);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, Tipo);
    return editor;
}

// Creates the list empty; PreencherLista or AtualizarCatalogosClick fills it. Whether it is
// editable decides how Vincular stores it and how CarregarEditor selects in it.
QComboBox* TfrmClienteCadastro::Lista(const QString& Coluna, const QString& Rotulo, QWidget* Pagina,
                                      bool Editavel) {
    auto* editor = new QComboBox(Pagina);
    editor->setEditable(Editavel);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, TTipoEditor::Lista);
    return editor;
}

platform::ui::TEditorData* TfrmClienteCadastro::Data(const QString& Coluna, const QString& Rotulo,
                                                     QWidget* Pagina) {
    auto* editor = new platform::ui::TEditorData(Pagina);
    auto* rotulo = new QLabel(Rotulo, Pagina);
    FRotulos.insert(Coluna, rotulo);
    Adicionar(Pagina, rotulo, editor);
    Vincular(Coluna, editor, TTipoEditor::Data);
    return editor;
}

// Builds one address block from a column prefix and returns its state and city lists through the
// reference parameters. For example, CLI_EMPEND gives CLI_EMPENDERECO, CLI_EMPENDNUMERO and
// CLI_EMPENDUF, while CLI_ENDCOB is itself the street column. The postal code column is passed
// whole and is not derived from the prefix.
void TfrmClienteCadastro::Endereco(QWidget* Pagina, const QString& Prefixo, const QString& Cep,
                                   QComboBox*& UF, QComboBox*& Cidade) {
    // The street column: CLI_ENDERECO, CLI_ENDCOB, CLI_EMPENDERECO.
    const QString base =
        Prefixo == QLatin1String("CLI_ENDCOB") ? Prefixo : Prefixo + QStringLiteral("ERECO");
    Texto(base, QStringLiteral("Endereço"), Pagina);
    Texto(Prefixo + QStringLiteral("NUMERO"), QStringLiteral("Número"), Pagina);
    Texto(Prefixo + QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), Pagina);
    Texto(Prefixo + QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), Pagina);
    Cidade = Lista(Prefixo + QStringLiteral("CIDADE"), QStringLiteral("Cidade"), Pagina, true);
    // "sao paulo" finds "São Paulo", as the searches do.
    platform::ui::CompletarSemAcentos(*Cidade);
    UF = Lista(Prefixo + QStringLiteral("UF"), QStringLiteral("UF"), Pagina);
    Texto(Cep, QStringLiteral("CEP"), Pagina, TTipoEditor::Texto);
}

// Gives the caption as currently shown, which depends on the person type, or an empty text for a
// column without a label.
QString TfrmClienteCadastro::Rotulo(const QString& Coluna) const {
    const QLabel* r = FRotulos.value(Coluna);
    return r ? r->text() : QString();
}

// Gate between the widgets and the record: a change is dropped while code is filling editors, or
// before Abrir has supplied a persistence object.
void TfrmClienteCadastro::Gravar(const QString& Coluna, const QVariant& Valor) {
    if (FCarregando || !FPersistencia)
        return;
    FPersistencia->DefinirValor(Coluna, Valor);
}

// Loads the record and starts the save flow; the order of the steps matters. A CodigoOrigem of 1
// or more prepares a copy of that customer instead of opening Codigo, but Codigo alone decides
// below between editing and inserting.
void TfrmClienteCadastro::Abrir(int Codigo, framework::TPermissoesCadastroSimples Permissoes,
                                bool CadastroCompleto,
                                std::shared_ptr<TPersistenciaFichaCliente> Persistencia,
                                bool ExibirArmas, int CodigoOrigem) {
    FPersistencia = std::move(Persistencia);
    FExibirArmas = ExibirArmas;
    if (CodigoOrigem < 1)
        FPersistencia->Abrir(Codigo, QDateTime::currentDateTime());
    else
        FPersistencia->PrepararClone(CodigoOrigem);
    pgCliente->setTabVisible(pgCliente->indexOf(tbsClubeTiro), ExibirArmas);
    // Catalogues come first: CarregarEditor selects by searching the list items, and the grids
    // take user names and phone type descriptions from the catalogues. AtualizarPessoa comes after
    // the editors because it reads the loaded check boxes.
    AtualizarCatalogosClick();
    CarregarEditores();
    CarregarDetalhes();
    ExibirFoto();
    AtualizarPessoa();
    // The flow shares the persistence object with the form, so both work on the same record.
    FFluxo =
        std::make_unique<TFluxoGravacaoFichaCliente>(FPersistencia, Permissoes, CadastroCompleto);
    const QString codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toString();
    lbCodigo->setText(codigo);
    bool iniciou = false;
    if (Codigo != 0) {
        DefinirTitulo(QStringLiteral("Editar cliente"), true);
        // An edit starts from the draft just loaded, while an insertion starts from an empty one.
        iniciou = FFluxo->Iniciar(TAcaoCadastroSimples::csEditar, FPersistencia->Rascunho());
    } else {
        DefinirTitulo(QStringLiteral("Novo cliente"), false);
        iniciou = FFluxo->Iniciar(TAcaoCadastroSimples::csIncluir, TRascunhoFichaCliente{});
    }
    // A refused start becomes an exception, so the caller must be ready to catch it and not use
    // the form.
    if (!iniciou)
        throw std::runtime_error(kNaoIniciouCadastroCliente.toStdString());
}

// The lookup is replaced even by null, whereas a null service leaves the current one in place.
void TfrmClienteCadastro::ConfigurarConsultaCEP(
    std::unique_ptr<IConsultaCEPFichaCliente> Consulta,
    std::unique_ptr<platform::net::CepService> Servico) {
    FConsultaCEP = std::move(Consulta);
    if (Servico)
        FServicoCEP = std::move(Servico);
}

// Normalises the postal code before taking the draft, so the draft carries the digits and not the
// typed mask. A rejected postal code returns before the save flow is called.
TConfirmacaoCadastro TfrmClienteCadastro::Salvar(int& Codigo, QString& Mensagem) {
    Codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toInt();
    if (!NormalizarCEP()) {
        Mensagem = mensagens_ficha_cliente::kCEPInvalido;
        return TConfirmacaoCadastro::ccRejeitada;
    }
    TRascunhoFichaCliente dados = FPersistencia->Rascunho();
    const auto r = FFluxo->Salvar(dados, Mensagem);
    // Read again after the save, so the caller receives the code the record holds at that point.
    Codigo = FPersistencia->Valor(QStringLiteral("CLI_IDCLIENTE")).toInt();
    return r;
}

// Reloads groups and professions, then selects the record's values again, since refilling a list
// loses its selection. Does nothing before Abrir.
void TfrmClienteCadastro::AtualizarAoAtivarAba() {
    if (!FPersistencia)
        return;
    FPersistencia->CarregarCatalogos(CatGrupos, CatProfissoes);
    // Clearing and refilling a list emits index changes. Without the flag these would overwrite
    // the customer's group and profession.
    FCarregando = true;
    PreencherLista(cbGrupo, CatGrupos, QString(), QString());
    PreencherLista(cbProfissao, CatProfissoes, QString(), QString());
    CarregarEditor(QStringLiteral("CLI_IDGRUPO"));
    CarregarEditor(QStringLiteral("CLI_IDPROFISSAO"));
    FCarregando = false;
}

// Fills a list from a catalogue. Empty names mean column 0 for the key and column 1 for the text;
// a catalogue with a single column, such as the cities, uses column 0 for both. An inactive
// catalogue leaves the list empty.
void TfrmClienteCadastro::PreencherLista(QComboBox* Lista,
                                         const platform::db::MemoryTable& Catalogo,
                                         const QString& Chave, const QString& Texto) {
    Lista->clear();
    if (!Catalogo.Active() || Catalogo.FieldCount() == 0)
        return;
    const int chave = Chave.isEmpty() ? 0 : Catalogo.FieldIndex(Chave);
    const int texto =
        Texto.isEmpty() ? (Catalogo.FieldCount() > 1 ? 1 : 0) : Catalogo.FieldIndex(Texto);
    // Fixed lists get a blank item with null data at index 0. CarregarEditor falls back to that
    // index and LimparGrupoClick selects it, so it must stay first.
    if (!Lista->isEditable())
        Lista->addItem(QString(), QVariant());
    for (int i = 0; i < Catalogo.RecordCount(); ++i) {
        // Text keys are trimmed to drop the padding of fixed-width columns; other keys keep their
        // type, so a number is written back as a number.
        const QVariant k = Catalogo.ValueAt(i, chave);
        Lista->addItem(Catalogo.ValueAt(i, texto).toString().trimmed(),
                       k.typeId() == QMetaType::QString ? QVariant(k.toString().trimmed()) : k);
    }
}

// Reads the catalogues again and refills the lists that depend on them. It needs a persistence
// object, which it uses without checking.
void TfrmClienteCadastro::AtualizarCatalogosClick() {
    auto& p = *FPersistencia;
    p.CarregarCatalogos(CatGrupos, CatProfissoes, &CatTiposTelefone);
    p.CarregarCatalogo(QStringLiteral("select UF_IDUF, UF_DESCRICAO from TBUF order by UF_IDUF"),
                       CatUF);
    p.CarregarCatalogo(QStringLiteral("select ID_ESTADOCIVIL, DESCRICAO from TB_ESTADOCIVIL "
                                      "order by DESCRICAO"),
                       CatEstadoCivil);
    // RDB$DATABASE holds exactly one row in Firebird, so each select yields one constant row and
    // the union gives three. PreencherLista reads them by position, and AtualizarPessoa tests for
    // the code 1.
    p.CarregarCatalogo(
        QStringLiteral("select cast('1' as varchar(1)) as ID, cast('Contribuinte ICMS' as "
                       "varchar(30)) as DESCRICA from RDB$DATABASE union all select '2', "
                       "'Contribuinte isento' from RDB$DATABASE union all select '9', 'Não "
                       "contribuinte' from RDB$DATABASE"),
        CatContribuinte);
    // These users fill no list; CarregarGrade uses them to show a name in place of a user id in
    // the history.
    p.CarregarCatalogo(
        QStringLiteral("select USU_IDUSUARIO, USU_NOME from TBUSUARIO order by USU_NOME"),
        CatUsuarios);
    FCarregando = true;
    PreencherLista(cbGrupo, CatGrupos, QString(), QString());
    PreencherLista(cbProfissao, CatProfissoes, QString(), QString());
    PreencherLista(cbEstadoCivil, CatEstadoCivil, QString(), QString());
    PreencherLista(cbContribuinte, CatContribuinte, QString(), QString());
    // The state lists are filled by hand because they show the abbreviation as both text and data;
    // column 1 of the catalogue is not displayed.
    for (QComboBox* uf : {cbUF, cbUFCobranca, cbUFEmprego}) {
        uf->clear();
        uf->addItem(QString(), QVariant());
        for (int i = 0; i < CatUF.RecordCount(); ++i) {
            const QString sigla = CatUF.ValueAt(i, 0).toString().trimmed();
            uf->addItem(sigla, sigla);
        }
    }
    FCarregando = false;
    AtualizarCidades();
}

// Reloads the cities for one state list, or for all three address blocks when UF is null.
void TfrmClienteCadastro::AtualizarCidades(QComboBox* UF) {
    const struct {
        QComboBox* uf;
        QComboBox* cidade;
        platform::db::MemoryTable* catalogo;
        const char* colunaUF;
        const char* colunaCidade;
    } blocos[] = {
        {cbUF, cbCidade, &CatCidade, "CLI_ENDUF", "CLI_ENDCIDADE"},
        {cbUFCobranca, cbCidadeCobranca, &CatCidadeCobranca, "CLI_ENDCOBUF", "CLI_ENDCOBCIDADE"},
        {cbUFEmprego, cbCidadeEmprego, &CatCidadeEmprego, "CLI_EMPENDUF", "CLI_EMPENDCIDADE"}};
    for (const auto& b : blocos) {
        if (UF && UF != b.uf)
            continue;
        // The state comes from the record, not from the list, so a newly chosen state must already
        // have passed through Gravar when this runs.
        const QString uf =
            FPersistencia->Valor(QString::fromLatin1(b.colunaUF)).toString().trimmed();
        FPersistencia->CarregarCatalogo(
            QStringLiteral("select CID_DESCRICAO from TBCIDADE where CID_UF = :UF order by "
                           "CID_DESCRICAO collate PT_BR"),
            *b.catalogo, {uf});
        // The earlier value is restored rather than set to false, so a call made during a wider
        // load does not end that load's protection.
        const bool carregando = FCarregando;
        FCarregando = true;
        // Refilling makes the first city current, so the stored city is put back right after. The
        // list is editable, so a city missing from the catalogue is still shown.
        PreencherLista(b.cidade, *b.catalogo, QString(), QString());
        CarregarEditor(QString::fromLatin1(b.colunaCidade));
        FCarregando = carregando;
    }
}

// Shows one column of the record in its editor; a column with no registered editor is ignored.
// Callers raise FCarregando first, since several of these setters emit change signals.
void TfrmClienteCadastro::CarregarEditor(const QString& Coluna) {
    QWidget* w = FEditores.value(Coluna);
    if (!w)
        return;
    const QVariant v = FPersistencia->Valor(Coluna);
    const QString t = v.isNull() ? QString() : v.toString().trimmed();
    // This column and the next are shown by radio buttons, so they are recognised by name before
    // the widget class is considered. For the shooting club, anything other than S counts as no.
    if (Coluna == QLatin1String("CLI_SITUACAO")) {
        rbAtivo->setChecked(t == QLatin1String("L"));
        rbNegativado->setChecked(t == QLatin1String("S"));
        rbInativo->setChecked(t == QLatin1String("B"));
    } else if (Coluna == QLatin1String("CLI_FILIAR_CLUBE_TIRO")) {
        rbClubeSim->setChecked(t == QLatin1String("S"));
        rbClubeNao->setChecked(t != QLatin1String("S"));
    } else if (auto* caixa = qobject_cast<QCheckBox*>(w)) {
        caixa->setChecked(t == QLatin1String("J") || t == QLatin1String("S"));
    } else if (auto* texto = qobject_cast<QLineEdit*>(w)) {
        // Amounts are shown in Brazilian format with two decimals: 1234.5 appears as 1.234,50.
        if (FTipos.value(Coluna) == TTipoEditor::Moeda)
            texto->setText(v.isNull() ? QString()
                                      : QLocale(QLocale::Portuguese, QLocale::Brazil)
                                            .toString(v.value<Currency>().ToDouble(), 'f', 2));
        else
            texto->setText(t);
        // A postal code may be typed with its mask ("99.999-999"); it is stored as 8 digits.
        const int tamanho = Coluna.endsWith(QLatin1String("CEP"))
                                ? 10
                                : FPersistencia->TamanhoCampo(QStringLiteral("TBCLIENTE"), Coluna);
        // Masked editors take their length from the mask, and amounts contain separators that the
        // column size does not count, so neither gets a limit. A size of zero or less leaves the
        // editor's default limit.
        if (tamanho > 0 && texto->inputMask().isEmpty() &&
            FTipos.value(Coluna) != TTipoEditor::Moeda)
            texto->setMaxLength(tamanho);
    } else if (auto* lista = qobject_cast<QComboBox*>(w)) {
        if (lista->isEditable()) {
            lista->setCurrentText(t);
        } else {
            // Keys are compared as trimmed text, so a numeric key 12 matches a stored 12 of any
            // type. Null data is skipped, and a value not found selects the blank item; if a key
            // repeats, the last one wins.
            int indice = -1;
            for (int i = 0; i < lista->count(); ++i)
                if (!lista->itemData(i).isNull() && lista->itemData(i).toString().trimmed() == t)
                    indice = i;
            lista->setCurrentIndex(indice < 0 ? 0 : indice);
        }
    } else if (auto* data = qobject_cast<platform::ui::TEditorData*>(w)) {
        data->DefinirData(v.isNull() ? QDate() : v.toDate());
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        memo->setPlainText(t);
    }
}

// The cities are refreshed at the end because their lists depend on the states of the record now
// loaded.
void TfrmClienteCadastro::CarregarEditores() {
    FCarregando = true;
    for (auto it = FEditores.cbegin(); it != FEditores.cend(); ++it)
        CarregarEditor(it.key());
    FCarregando = false;
    AtualizarCidades();
}

void TfrmClienteCadastro::CarregarGrade(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                                        const QStringList& Colunas) {
    const bool carregando = FCarregando;
    FCarregando = true;
    Grade->setRowCount(0);
    for (int r = 0; r < Tabela.RowCount(); ++r) {
        if (Tabela.State(r) == platform::db::RowState::Deleted)
            continue;
        const int linha = Grade->rowCount();
        Grade->insertRow(linha);
        for (int c = 0; c < Colunas.size(); ++c) {
            QString texto = TextoCelula(Tabela.Value(r, Colunas[c]));
            // An id absent from the user catalogue stays visible as the number itself.
            if (Colunas[c] == QLatin1String("CLIH_IDUSUARIO")) {
                for (int u = 0; u < CatUsuarios.RecordCount(); ++u)
                    if (CatUsuarios.ValueAt(u, 0).toInt() == Tabela.Value(r, Colunas[c]).toInt())
                        texto = CatUsuarios.ValueAt(u, 1).toString().trimmed();
            } else if (Colunas[c] == QLatin1String("CLIF_TIPO")) {
                texto = DescricaoTipoTelefone(texto);
            }
            auto* item = new QTableWidgetItem(texto);
            // Keeps the table row in the cell; GravarCelula and ExcluirDetalheClick rely on it
            // instead of the grid line.
            item->setData(Qt::UserRole, r);
            Grade->setItem(linha, c, item);
        }
    }
    // The editable grids end with a blank line marked kLinhaNova, where typing creates a record.
    // History gets none, because its entries are added by AdicionarHistoricoClick.
    if (Grade != grdHistorico) {
        const int linha = Grade->rowCount();
        Grade->insertRow(linha);
        for (int c = 0; c < Colunas.size(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setData(Qt::UserRole, kLinhaNova);
            Grade->setItem(linha, c, item);
        }
    }
    FCarregando = carregando;
}

// A code missing from the catalogue is returned unchanged, so the grid shows the code instead of
// an empty cell.
QString TfrmClienteCadastro::DescricaoTipoTelefone(const QString& Codigo) const {
    for (int i = 0; i < CatTiposTelefone.RecordCount(); ++i)
        if (CatTiposTelefone.ValueAt(i, 0).toString().trimmed() == Codigo)
            return CatTiposTelefone.ValueAt(i, 1).toString().trimmed();
    return Codigo;
}

// The code of a phone type typed or chosen by its description or by its code; empty when none.
QString TfrmClienteCadastro::CodigoTipoTelefone(const QString& Texto) const {
    // Case and outer spaces are ignored, and the first catalogue row that matches by either code
    // or description decides.
    const QString t = Texto.trimmed();
    for (int i = 0; i < CatTiposTelefone.RecordCount(); ++i) {
        const QString codigo = CatTiposTelefone.ValueAt(i, 0).toString().trimmed();
        if (codigo.compare(t, Qt::CaseInsensitive) == 0 ||
            CatTiposTelefone.ValueAt(i, 1).toString().trimmed().compare(t, Qt::CaseInsensitive) ==
                0)
            return codigo;
    }
    return {};
}

// Stores one edited cell in the cached table, creating the record first when the cell is on the
// blank line. Cells outside the mapped columns and lines without a key cell are ignored.
void TfrmClienteCadastro::GravarCelula(QTableWidget* Grade, platform::db::CachedTable& Tabela,
                                       const QStringList& Colunas, int Linha, int Coluna) {
    if (FCarregando || !FPersistencia || Coluna >= Colunas.size())
        return;
    QTableWidgetItem* item = Grade->item(Linha, Coluna);
    QTableWidgetItem* chave = Grade->item(Linha, 0);
    if (!item || !chave)
        return;
    QString t = item->text().trimmed().toUpper();
    const bool tipo = Colunas[Coluna] == QLatin1String("CLIF_TIPO");
    // Phone types are stored by code although the grid shows descriptions. Other columns are
    // stored trimmed and in upper case.
    if (tipo)
        t = CodigoTipoTelefone(item->text());
    int registro = chave->data(Qt::UserRole).toInt();
    if (registro == kLinhaNova) {
        // Typing in the blank last row adds a row to the card and a new blank row below.
        if (t.isEmpty())
            return;
        // The add call returns the new row's index, which the cells need from now on. Only the
        // phone grid is told apart here, so any other grid passed in would add a weapon.
        registro = Grade == grdTelefones ? FPersistencia->AdicionarTelefone(QString(), QString())
                                         : FPersistencia->AdicionarArma(QString(), QString());
        const bool carregando = FCarregando;
        // Tagging and inserting items makes the grid emit change signals; with the flag up, a call
        // to this method caused by them returns at once.
        FCarregando = true;
        // The whole line takes the new index, so the next cell typed in it updates the same record
        // instead of adding another.
        for (int c = 0; c < Grade->columnCount(); ++c)
            if (QTableWidgetItem* i = Grade->item(Linha, c))
                i->setData(Qt::UserRole, registro);
        const int nova = Grade->rowCount();
        Grade->insertRow(nova);
        for (int c = 0; c < Colunas.size(); ++c) {
            auto* i = new QTableWidgetItem;
            i->setData(Qt::UserRole, kLinhaNova);
            Grade->setItem(nova, c, i);
        }
        FCarregando = carregando;
    }
    // Empty text becomes null. An unrecognised phone type also arrives here empty, so it clears
    // the stored type.
    Tabela.SetValue(registro, Colunas[Coluna], t.isEmpty() ? QVariant() : QVariant(t));
    if (tipo) {
        const bool carregando = FCarregando;
        FCarregando = true;
        // Replaces what was typed with the catalogue's description, so entering a code shows its
        // name, and unrecognised text disappears from the cell.
        item->setText(t.isEmpty() ? QString() : DescricaoTipoTelefone(t));
        FCarregando = carregando;
    }
}

// The history text is refreshed last because it is read from the grid just rebuilt.
void TfrmClienteCadastro::CarregarDetalhes() {
    CarregarGrade(grdTelefones, FPersistencia->Telefones(), kColunasTelefone);
    CarregarGrade(grdHistorico, FPersistencia->Historico(), kColunasHistorico);
    CarregarGrade(grdArmas, FPersistencia->Armas(), kColunasArmas);
    ExibirHistoricoSelecionado();
}

// Shows the selected entry in upper case, taking it from column 2 of the history grid, so the
// column order in kColunasHistorico matters. With no current line the text is emptied.
void TfrmClienteCadastro::ExibirHistoricoSelecionado() {
    const int linha = grdHistorico->currentRow();
    const bool carregando = FCarregando;
    FCarregando = true;
    edHistorico->setPlainText(linha < 0 ? QString()
                                        : grdHistorico->item(linha, 2)->text().toUpper());
    FCarregando = carregando;
}

// Draws the photo from the record's bytes, scaled to fit the label without distortion. Missing or
// undecodable bytes clear the picture but leave the stored value alone.
void TfrmClienteCadastro::ExibirFoto() {
    const QByteArray bytes = FPersistencia
                                 ? FPersistencia->Valor(QStringLiteral("CLI_FOTO")).toByteArray()
                                 : QByteArray();
    QPixmap imagem;
    if (!bytes.isEmpty() && imagem.loadFromData(bytes))
        imgFoto->setPixmap(
            imagem.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        imgFoto->clear();
}

// A file that cannot be opened leaves the bytes empty, so it gets the same warning as one that is
// not an image, and the current photo stays.
bool TfrmClienteCadastro::CarregarFoto(const QString& Arquivo) {
    QFile arquivo(Arquivo);
    QByteArray bytes;
    if (arquivo.open(QIODevice::ReadOnly))
        bytes = arquivo.readAll();
    if (bytes.isEmpty() || QImage::fromData(bytes).isNull()) {
        TMensagemControl::ShowAviso(kTituloClientes, kArquivoNaoImagem);
        return false;
    }
    // The file's original bytes are stored, without scaling or re-encoding. They must be written
    // before ExibirFoto, which reads the photo back from the record.
    Gravar(QStringLiteral("CLI_FOTO"), bytes);
    ExibirFoto();
    return true;
}

void TfrmClienteCadastro::LimparFoto() {
    Gravar(QStringLiteral("CLI_FOTO"), QVariant());
    ExibirFoto();
}

// Reduces an accepted postal code to its digits in both editor and record. Returns false only for
// text that is not accepted and is longer than 8 characters after trimming; shorter or empty text
// passes unchanged.
bool TfrmClienteCadastro::NormalizarCEP() {
    const QString texto = edCEP->text();
    const QString digitos = DigitosCEPAceito(texto);
    if (!digitos.isEmpty()) {
        if (digitos != texto) {
            edCEP->setText(digitos);
            // setText does not fire textEdited, so the digits have to be written to the record
            // explicitly.
            Gravar(QStringLiteral("CLI_ENDCEP"), digitos);
        }
        return true;
    }
    if (texto.trimmed().size() > 8) {
        ExibirMensagem(mensagens_ficha_cliente::kCEPInvalido);
        edCEP->setFocus();
        return false;
    }
    return true;
}

// One handler for the address lookup buttons: the button decides both the address block and
// whether to search by postal code or by street.
void TfrmClienteCadastro::BuscarEnderecoClick(QPushButton* Botao) {
    const bool cobranca = Botao == btnConsultarCEPCobranca || Botao == btnBuscarLogradouroCobranca;
    const bool porCEP = Botao == btnConsultarCEP || Botao == btnConsultarCEPCobranca;
    QString mensagem;
    if (PreencherEnderecoFichaCliente(
            FConsultaCEP.get(), *FPersistencia,
            cobranca ? TEnderecoConsultaFicha::Cobranca : TEnderecoConsultaFicha::Faturamento,
            porCEP ? TBuscaEnderecoFicha::PorCEP : TBuscaEnderecoFicha::PorLogradouro, mensagem)) {
        // The lookup receives the record and not the widgets, so on success the editors are
        // reloaded from it. A failure without a message stays silent.
        CarregarEditores();
    } else if (!mensagem.isEmpty()) {
        TMensagemControl::ShowAviso(kTituloClientes, mensagem);
    }
}

// Adapts captions, enabled fields and the document mask to the person type. It changes only the
// display and does not write to the record.
void TfrmClienteCadastro::AtualizarPessoa() {
    const bool juridica = chkPessoaJuridica->isChecked();
    const bool produtor = chkProdutorRural->isChecked();
    edNomeFantasia->setEnabled(juridica);
    const bool indicador = juridica || produtor;
    cbContribuinte->setEnabled(indicador);
    // For an individual who is not a rural producer this field holds the identity number, so it
    // stays enabled. For a company or a producer it opens only with contributor code 1; with code
    // 2 or 9 it is disabled.
    edInscricao->setEnabled(!indicador ||
                            cbContribuinte->currentData().toString() == QLatin1String("1"));
    for (const char* coluna :
         {"CLI_ESTCIVIL", "CLI_VLRSALARIO", "CLI_PAI", "CLI_MAE", "CLI_DTNASCCONJUGE",
          "CLI_EMPRESA", "CLI_EMPENDERECO", "CLI_EMPENDNUMERO", "CLI_EMPENDCOMPLEMENTO",
          "CLI_EMPENDBAIRRO", "CLI_EMPENDCIDADE", "CLI_EMPENDUF", "CLI_EMPENDCEP", "CLI_EMPFONE",
          "CLI_IDPROFISSAO"})
        if (QWidget* w = Editor(QString::fromLatin1(coluna)))
            w->setEnabled(!juridica);
    auto rotulo = [this](const char* coluna, const QString& texto) {
        if (QLabel* r = FRotulos.value(QString::fromLatin1(coluna)))
            r->setText(texto);
    };
    // Taken before the mask changes, because a new mask can alter the text. It is used only when
    // there is no record to read the document from.
    const QString documento = edCNPJCPF->text();
    const bool carregando = FCarregando;
    FCarregando = true;
    if (juridica) {
        rotulo("CLI_RAZAOSOCIAL", QStringLiteral("Razão Social"));
        rotulo("CLI_CONJUGE", QStringLiteral("Contato"));
        rotulo("CLI_CNPJCPF", QStringLiteral("CNPJ"));
        rotulo("CLI_DTNASCCONJUGE", QStringLiteral("Abertura"));
        rotulo("CLI_INSCESTRG", QStringLiteral("Insc. Estadual"));
        edCNPJCPF->setInputMask(kMascaraCNPJ);
    } else {
        rotulo("CLI_RAZAOSOCIAL", QStringLiteral("Nome do Cliente"));
        rotulo("CLI_CONJUGE", QStringLiteral("Cônjuge"));
        rotulo("CLI_CNPJCPF", QStringLiteral("CPF"));
        rotulo("CLI_DTNASCCONJUGE", QStringLiteral("Nascimento"));
        rotulo("CLI_INSCESTRG",
               produtor ? QStringLiteral("Insc. Estadual") : QStringLiteral("Identidade (RG)"));
        edCNPJCPF->setInputMask(kMascaraCPF);
    }
    // The mask only changes how the stored digits are shown.
    edCNPJCPF->setText(
        FPersistencia ? FPersistencia->Valor(QStringLiteral("CLI_CNPJCPF")).toString().trimmed()
                      : documento);
    FCarregando = carregando;
}

// Removes the selected phone or weapon after confirmation. The blank entry line has no record
// behind it, so it cannot be removed.
void TfrmClienteCadastro::ExcluirDetalheClick(bool Telefone) {
    QTableWidget* grade = Telefone ? grdTelefones : grdArmas;
    platform::db::CachedTable& tabela =
        Telefone ? FPersistencia->Telefones() : FPersistencia->Armas();
    const int linha = grade->currentRow();
    if (linha < 0 || !grade->item(linha, 0) ||
        grade->item(linha, 0)->data(Qt::UserRole).toInt() == kLinhaNova)
        return;
    if (TMensagemControl::ShowCaixa(QStringLiteral("Remover o registro selecionado da ficha?"),
                                    kTituloClientes,
                                    framework::MB_PERGUNTA_NAO_PADRAO) != framework::mrYes)
        return;
    // The row index comes from the cell, since earlier deletions may have shifted the grid lines.
    // The grid is then rebuilt, which also restores its blank line.
    tabela.DeleteRow(grade->item(linha, 0)->data(Qt::UserRole).toInt());
    CarregarGrade(grade, tabela, Telefone ? kColunasTelefone : kColunasArmas);
}

void TfrmClienteCadastro::AdicionarHistoricoClick() {
    FPersistencia->AdicionarHistorico(QString());
    // History has no blank entry line, so after this reload the last grid line is the last entry
    // of the table.
    CarregarGrade(grdHistorico, FPersistencia->Historico(), kColunasHistorico);
    // Only the entry just added takes typing; earlier entries are never changed.
    grdHistorico->setCurrentCell(grdHistorico->rowCount() - 1, 0);
    edHistorico->setReadOnly(false);
    edHistorico->setFocus();
}

// Writes the null directly and then selects the blank item with the flag up, so the list's own
// signal does not write a second time.
void TfrmClienteCadastro::LimparGrupoClick() {
    FPersistencia->DefinirValor(QStringLiteral("CLI_IDGRUPO"), QVariant());
    FCarregando = true;
    cbGrupo->setCurrentIndex(0);
    FCarregando = false;
}

// Opens the e-mail or website as currently shown in its editor, which must be a line edit. An
// empty website does nothing.
void TfrmClienteCadastro::AbrirContatoClick(bool Email) {
    const QString coluna = Email ? QStringLiteral("CLI_EMAIL") : QStringLiteral("CLI_WEBSITE");
    const QString endereco = qobject_cast<QLineEdit*>(Editor(coluna))->text().trimmed();
    if (Email) {
        AbridorContato()(QStringLiteral("mailto:") + endereco);
        return;
    }
    if (endereco.isEmpty())
        return;
    const QString minusculo = endereco.toLower();
    AbridorContato()(minusculo.startsWith(QLatin1String("http://")) ||
                             minusculo.startsWith(QLatin1String("https://"))
                         ? endereco
                         : QStringLiteral("https://") + endereco);
}

}  // namespace registrations
