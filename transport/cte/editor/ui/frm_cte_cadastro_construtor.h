/*
 * Ties columns of the CT-e header row to the widgets that edit them. An editor is created, laid
 * out in a grid of caption and field pairs, connected so that the user's input reaches the row,
 * and entered in the form's FEditores with a closure that shows the row's value again. Input goes
 * through the form's Escrever, except for memos, which set the row directly, and client selectors,
 * which are handed the row itself. Apart from the selector's, the display closures block the
 * widget's signals, so showing a value is not taken for an edit. The state list must be loaded
 * before the builder runs, since its items are copied while the boxes are made.
 */
#pragma once

// The builder of the CT-e editor's pages: each header field's editor made, placed in its grid
// and bound to its column of the header row, one by one or from a table of fields.
#include "transport/cte/editor/store/rascunho_cte.h"
#include "transport/cte/editor/ui/frm_cte_cadastro.h"

#include "platform/ui/completar_sem_acentos.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"
#include "registrations/customers/ui/frm_cliente_busca.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <initializer_list>

namespace transport {

namespace construtor_cte {

// Captions contain accented letters and are decoded as UTF-8; fromLatin1, used here for column and
// object names, would turn each accented letter into two characters.
inline QString U(const char* t) {
    return QString::fromUtf8(t);
}

// Strips a masked text down to what is stored: digits and the capitals A to Z stay, while
// punctuation, blanks and lower-case letters go. "12.345.678/0001-95" gives "12345678000195", and
// an unfilled mask gives an empty string, which Texto then writes as null.
inline QString Digitos(const QString& texto) {
    QString d;
    for (const QChar c : texto)
        if (c.isDigit() || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            d += c;
    return d;
}

}  // namespace construtor_cte

// Builds the editors of the header fields, each bound to its column of the header row.
class TfrmCTeCadastro::TConstrutor {
public:
    explicit TConstrutor(TfrmCTeCadastro& forma) : f(&forma) {}

    // Captions go in columns 0 and 2, fields in 1 and 3; the stretch on 1 and 3 gives the fields
    // the spare width. The layout installs itself on w, which must not have one yet.
    static QGridLayout* Grade(QWidget* w) {
        auto* g = new QGridLayout(w);
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        return g;
    }

    QLabel* Rotulo(QWidget* pai, QGridLayout* g, int l, int c, const QString& texto) {
        auto* r = new QLabel(texto, pai);
        g->addWidget(r, l, c);
        return r;
    }

    // The object name is "ed" plus the column, such as "edVL_ICMS". The column is also the key in
    // FEditores, and insert replaces an equal key, so registering a column twice would drop the
    // first widget's display closure.
    void Registrar(const char* campo, QWidget* w, QLabel* r, std::function<void()> exibir) {
        const QString nome = QString::fromLatin1(campo);
        w->setObjectName(QStringLiteral("ed") + nome);
        if (r)
            r->setBuddy(w);
        f->FEditores.insert(nome, {w, r, std::move(exibir)});
    }

    // The caption takes column c and the editor starts at c + 1, covering span columns. The value
    // is committed on editingFinished, that is on Enter or when the focus leaves, not at each
    // keystroke.
    QLineEdit* Texto(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                     const char* campo, int max, int span = 1, const QString& mascara = {}) {
        QLabel* r = Rotulo(pai, g, l, c, rotulo);
        auto* e = new QLineEdit(pai);
        // Matters for fields without a mask; a mask brings its own length, as the 18 positions of
        // 99.999.999/9999-99.
        e->setMaxLength(max);
        if (!mascara.isEmpty())
            e->setInputMask(mascara);
        g->addWidget(e, l, c + 1, 1, span);
        const QString nome = QString::fromLatin1(campo);
        QObject::connect(e, &QLineEdit::editingFinished, f, [f = f, e, nome] {
            // A read-only editor can take the focus and still emits editingFinished when it
            // leaves, so a field that is only shown has to be stopped here.
            if (e->isReadOnly())
                return;
            // A masked field is compared and stored without its punctuation, any other exactly as
            // typed.
            QString t = e->inputMask().isEmpty() ? e->text() : construtor_cte::Digitos(e->text());
            const QVariant atual = f->Valor(nome);
            // Null counts as empty text and the stored side is trimmed, so a padded column does
            // not look changed. Without this test, merely tabbing through a field would run
            // Escrever with its clearing rules and reactions.
            if (t == (atual.isNull() ? QString() : atual.toString().trimmed()))
                return;
            f->Escrever(nome, t.isEmpty() ? QVariant() : QVariant(t));
        });
        Registrar(campo, e, r, [f = f, e, nome] {
            const QSignalBlocker b(e);
            const QVariant v = f->Valor(nome);
            e->setText(v.isNull() ? QString() : v.toString().trimmed());
        });
        return e;
    }

    // A Currency editor whose typed text is redrawn with the given number of decimals after a
    // commit. Campos uses it for amounts, percentages and, with casas at 0, quantities.
    QLineEdit* Moeda(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                     const char* campo, int casas = 2) {
        QLabel* r = Rotulo(pai, g, l, c, rotulo);
        auto* e = new QLineEdit(pai);
        e->setAlignment(Qt::AlignRight);
        e->setProperty("monetario", true);
        // The form's eventFilter receives this editor's events before the editor does; the
        // "monetario" property lets code that holds only the widget recognise a money field.
        e->installEventFilter(f);
        g->addWidget(e, l, c + 1);
        const QString nome = QString::fromLatin1(campo);
        QObject::connect(e, &QLineEdit::editingFinished, f, [f = f, e, nome] {
            if (ValorNegativoCTe(e->text())) {
                // The row's value goes back into the editor before the notice appears. Should the
                // notice take the focus and editingFinished fire again, the refused text is no
                // longer there.
                f->FEditores.value(nome).Exibir();
                f->AvisarValidacao(kValoresNegativosCTe);
                return;
            }
            // Text that Parse refuses becomes a default Currency, so this handler writes a
            // Currency and never null.
            const platform::base::Currency v = platform::base::Currency::Parse(e->text().trimmed())
                                                   .value_or(platform::base::Currency());
            const QVariant atual = f->Valor(nome);
            // An equal value is not written but is drawn again, so "10" typed over a stored 10
            // regains its decimals. A null in the row equals nothing, not even zero, so there the
            // value is written.
            if (!atual.isNull() && atual.value<platform::base::Currency>() == v)
                return f->FEditores.value(nome).Exibir();
            f->Escrever(nome, QVariant::fromValue(v));
        });
        Registrar(campo, e, r, [f = f, e, nome, casas] {
            const QSignalBlocker b(e);
            const QVariant v = f->Valor(nome);
            // The row may hold a Currency or another type, such as text; the latter is parsed on
            // its string form.
            const platform::base::Currency m =
                v.metaType() == QMetaType::fromType<platform::base::Currency>()
                    ? v.value<platform::base::Currency>()
                    : platform::base::Currency::Parse(v.toString())
                          .value_or(platform::base::Currency());
            e->setText(v.isNull() ? QString() : m.ToString(casas));
        });
        return e;
    }

    // A drop-down that shows texts and stores codes. The column must be known to
    // CampoCodificadoCTe, because its definition is dereferenced for the caption and the items.
    QComboBox* Codificado(QWidget* pai, QGridLayout* g, int l, int c, const char* campo) {
        const QString nome = QString::fromLatin1(campo);
        const TCampoCodificadoCTe* def = CampoCodificadoCTe(nome);
        QLabel* r = Rotulo(pai, g, l, c, def->Rotulo);
        auto* cb = new QComboBox(pai);
        // Editable with a read-only text, so that a stored code outside the items still shows.
        cb->setEditable(true);
        cb->lineEdit()->setReadOnly(true);
        cb->setInsertPolicy(QComboBox::NoInsert);
        // The blank item takes index 0 and shifts the defined items by one; this does no harm
        // because the choice is translated by text, not by index.
        cb->addItem(QString());
        cb->addItems(def->Itens);
        g->addWidget(cb, l, c + 1);
        // activated comes from the user's choice and not from setCurrentIndex, so refreshing the
        // box does not write to the row.
        QObject::connect(cb, &QComboBox::activated, f, [f = f, cb, nome](int) {
            f->Escrever(nome, CodigoDoItemCTe(nome, cb->currentText()));
        });
        Registrar(campo, cb, r, [f = f, cb, nome] {
            const QSignalBlocker b(cb);
            // The text of a code can depend on the document model, so ID_MODELO is read at each
            // display. Without a text the box keeps what it shows.
            const std::optional<QString> texto = TextoDoCodigoCTe(
                nome, f->Valor(nome), CodigoCTe(f->Valor(QStringLiteral("ID_MODELO")), 0));
            if (!texto)
                return;
            const int i = cb->findText(*texto);
            if (i >= 0)
                cb->setCurrentIndex(i);
            // Done even when an item was found: for a stored code whose text is not among the
            // items, this line alone makes it visible.
            cb->setEditText(*texto);
        });
        return cb;
    }

    // A drop-down of keys (item data) and texts, filled by the form.
    QComboBox* Lista(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                     const char* campo, int span = 1) {
        // A null rotulo means no caption at all, and the box then sits in column c instead of c +
        // 1. An empty but non-null string would still make a label.
        QLabel* r = rotulo.isNull() ? nullptr : Rotulo(pai, g, l, c, rotulo);
        auto* cb = new QComboBox(pai);
        g->addWidget(cb, l, rotulo.isNull() ? c : c + 1, 1, span);
        const QString nome = QString::fromLatin1(campo);
        QObject::connect(cb, &QComboBox::activated, f, [f = f, cb, nome](int i) {
            // The item's data is written, not its text. The blank item of Estado and SimNao
            // carries a null QVariant, so choosing it clears the column.
            f->Escrever(nome, i < 0 ? QVariant() : cb->itemData(i));
        });
        Registrar(campo, cb, r, [f = f, cb, nome] {
            const QSignalBlocker b(cb);
            const QVariant v = f->Valor(nome);
            int i = 0;
            if (!v.isNull()) {
                // The row and the items may hold the same key in different types, so it is tried
                // as stored, then as trimmed text, then as a number. "SP " finds "SP" at the
                // second try; the text "5353" finds an item keyed by the integer 5353 at the
                // third.
                i = cb->findData(v);
                if (i < 0)
                    i = cb->findData(v.toString().trimmed());
                if (i < 0)
                    i = cb->findData(v.toInt());
            }
            // A null or unmatched key falls back to the first item, which is the blank one in
            // Estado and SimNao.
            cb->setCurrentIndex(std::max(i, 0));
        });
        return cb;
    }

    // The items are a copy of FEstados taken now; rows loaded later would not appear. If the table
    // has no UF_IDUF column, the loop does not run and only the blank item remains.
    QComboBox* Estado(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                      const char* campo) {
        QComboBox* cb = Lista(pai, g, l, c, rotulo, campo);
        cb->addItem(QString(), QVariant());
        const int uf = f->FEstados.FieldIndex(QStringLiteral("UF_IDUF"));
        for (int r = 0; uf >= 0 && r < f->FEstados.RecordCount(); ++r) {
            const QString codigo = f->FEstados.ValueAt(r, uf).toString().trimmed();
            cb->addItem(codigo, codigo);
        }
        return cb;
    }

    // A state and its city, side by side in a group.
    void Local(QWidget* pai, QVBoxLayout* v, const QString& titulo, const char* uf,
               const char* cidade) {
        auto* grupo = new QGroupBox(titulo, pai);
        auto* g = Grade(grupo);
        // The state fills columns 0 and 1 and the city 2 and 3. The city box is left without items
        // here, for the form to load by state.
        Estado(grupo, g, 0, 0, QStringLiteral("UF"), uf);
        platform::ui::CompletarSemAcentos(
            *Lista(grupo, g, 0, 2, construtor_cte::U("Município"), cidade));
        v->addWidget(grupo);
    }

    // Blank is a third answer, stored as null, so an unanswered question stays distinct from "N".
    QComboBox* SimNao(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                      const char* campo) {
        QComboBox* cb = Lista(pai, g, l, c, rotulo, campo);
        cb->addItem(QString(), QVariant());
        cb->addItem(QStringLiteral("Sim"), QStringLiteral("S"));
        cb->addItem(construtor_cte::U("Não"), QStringLiteral("N"));
        return cb;
    }

    // The caption belongs to the check box itself, so no label is registered. The box covers
    // columns c and c + 1.
    QCheckBox* Marca(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                     const char* campo, const QVariant& marcado, const QVariant& desmarcado) {
        auto* m = new QCheckBox(rotulo, pai);
        g->addWidget(m, l, c, 1, 2);
        const QString nome = QString::fromLatin1(campo);
        QObject::connect(m, &QCheckBox::clicked, f, [f = f, m, nome, marcado, desmarcado] {
            f->Escrever(nome, m->isChecked() ? marcado : desmarcado);
        });
        Registrar(campo, m, nullptr, [f = f, m, nome, marcado] {
            const QSignalBlocker b(m);
            // Compared as text, so an integer 0 in the row matches a marcado of 0 or "0". Null and
            // any other value show as unchecked.
            m->setChecked(f->Valor(nome).toString().trimmed() == marcado.toString());
        });
        return m;
    }

    // A date or date-time editor: how it reads, whether the header's value differs, how it shows.
    template <class TEditor>
    TEditor* Datado(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                    const char* campo, QVariant (*ler)(const TEditor&),
                    bool (*difere)(const QVariant& novo, const QVariant& atual),
                    void (*mostrar)(TEditor&, const QVariant&)) {
        QLabel* r = Rotulo(pai, g, l, c, rotulo);
        auto* e = new TEditor(pai);
        g->addWidget(e, l, c + 1);
        const QString nome = QString::fromLatin1(campo);
        QObject::connect(e, &QDateTimeEdit::editingFinished, f, [f = f, e, nome, ler, difere] {
            // Emptiness is asked first because a QDateTimeEdit holds some date even when the field
            // is meant to be blank.
            const QVariant novo = e->Vazio() ? QVariant() : ler(*e);
            if (difere(novo, f->Valor(nome)))
                f->Escrever(nome, novo);
        });
        Registrar(campo, e, r, [f = f, e, nome, mostrar] {
            const QSignalBlocker b(e);
            mostrar(*e, f->Valor(nome));
        });
        return e;
    }

    platform::ui::TEditorData* Data(QWidget* pai, QGridLayout* g, int l, int c,
                                    const QString& rotulo, const char* campo) {
        using platform::ui::TEditorData;
        // The editor type is spelled out because a lambda converts to a function pointer but
        // cannot be deduced as one.
        return Datado<TEditorData>(
            pai, g, l, c, rotulo, campo, [](const TEditorData& e) { return QVariant(e.Data()); },
            [](const QVariant& novo, const QVariant& atual) {
                // A null and an invalid date both convert to the same invalid QDate, so the null
                // test is what notices that one side is null. A time part in the row is ignored.
                return novo.toDate() != atual.toDate() || novo.isNull() != atual.isNull();
            },
            [](TEditorData& e, const QVariant& v) { e.DefinirData(v.toDate()); });
    }

    platform::ui::TEditorDataHora* DataHora(QWidget* pai, QGridLayout* g, int l, int c,
                                            const QString& rotulo, const char* campo) {
        using platform::ui::TEditorDataHora;
        return Datado<TEditorDataHora>(
            pai, g, l, c, rotulo, campo,
            [](const TEditorDataHora& e) { return QVariant(e.DataHora()); },
            [](const QVariant& novo, const QVariant& atual) {
                return novo.toDateTime() != atual.toDateTime();
            },
            [](TEditorDataHora& e, const QVariant& v) { e.DefinirDataHora(v.toDateTime()); });
    }

    // Unlike the single-line editors, this one sets the row at each change, so a save does not
    // depend on the focus having left it. Escrever is bypassed, and with it the validation and the
    // reaction to header changes.
    QPlainTextEdit* Memo(QWidget* pai, QGridLayout* g, int l, int c, const QString& rotulo,
                         const char* campo, int span = 3) {
        QLabel* r = Rotulo(pai, g, l, c, rotulo);
        auto* e = new QPlainTextEdit(pai);
        e->setTabChangesFocus(true);
        e->setMaximumHeight(90);
        g->addWidget(e, l, c + 1, 1, span);
        const QString nome = QString::fromLatin1(campo);
        e->installEventFilter(f);
        QObject::connect(e, &QPlainTextEdit::textChanged, f, [f = f, e, nome] {
            // Changes made while the form shows or saves the header are not the user's and must
            // not go back into the row.
            if (f->FExibindo || f->FGravando)
                return;
            QString t = e->toPlainText();
            // Pasting 2300 characters keeps the first 2000. The blocker keeps setPlainText from
            // entering this handler again.
            if (t.size() > 2000) {
                t.truncate(2000);
                const QSignalBlocker b(e);
                e->setPlainText(t);
            }
            f->Cabecalho().SetValue(nome, t.isEmpty() ? QVariant() : QVariant(t));
        });
        Registrar(campo, e, r, [f = f, e, nome] {
            const QString t = f->Valor(nome).toString();
            // Setting the same text again would send the cursor to the start and lose the undo
            // history while the user types.
            if (e->toPlainText() != t) {
                const QSignalBlocker b(e);
                e->setPlainText(t);
            }
        });
        return e;
    }

    registrations::TfraSeletorCliente* Seletor(QWidget* pai, QGridLayout* g, int l, int c,
                                               const QString& rotulo, const char* campo) {
        QLabel* r = Rotulo(pai, g, l, c, rotulo);
        auto* s = new registrations::TfraSeletorCliente(pai);
        g->addWidget(s, l, c + 1, 1, 3);
        const QString nome = QString::fromLatin1(campo);
        // The selector gets the header table, the column and the client list, and edits the column
        // itself. The first callback reloads the client list; the second runs the form's reaction,
        // except while the header is being shown or saved.
        s->ConfigurarCatalogo(
            &f->Cabecalho(), nome, &f->FClientes,
            [f = f](QObject*) { CarregarClientesCTe(f->FClientes); },
            [f = f](QObject*) {
                if (!f->FExibindo && !f->FGravando)
                    f->ReagirCabecalho();
            });
        // Entered directly instead of through Registrar, so the selector gets no "ed" name and its
        // caption no buddy.
        f->FEditores.insert(nome, {s, r, [s] { s->AtualizarExibicao(); }});
        return s;
    }

    // The button passes on its column name, so one handler serves all the reference keys.
    QPushButton* Procurar(QWidget* pai, QGridLayout* g, int l, int c, const char* campo) {
        auto* b = new QPushButton(QStringLiteral("Procurar..."), pai);
        b->setObjectName(QStringLiteral("btProcurar") + QString::fromLatin1(campo));
        g->addWidget(b, l, c);
        QObject::connect(b, &QPushButton::clicked, f, [f = f, nome = QString::fromLatin1(campo)] {
            f->ProcurarReferencia(nome);
        });
        return b;
    }

    enum class TTipoCampo { Texto, Moeda, Quantidade, Codificado, Data };

    // A field of a page's table: its kind, row and column, caption (a coded list names itself),
    // header column, length, the columns it spans and its input mask.
    struct TCampo {
        TTipoCampo Tipo;
        int Linha;
        int Coluna;
        // Null for a coded field, whose caption comes from its definition.
        const char* Rotulo;
        const char* Campo;
        // Used for Texto alone, where it must be given: 0 would let nothing be typed.
        int Tamanho = 0;
        int Span = 1;
        const char* Mascara = nullptr;
    };

    // The table's fields made in its order.
    void Campos(QWidget* pai, QGridLayout* g, std::initializer_list<TCampo> campos) {
        // The order of the table is also the Tab order, which Qt takes from the creation of the
        // widgets.
        for (const TCampo& c : campos) {
            const QString rotulo = c.Rotulo ? QString::fromUtf8(c.Rotulo) : QString();
            switch (c.Tipo) {
                case TTipoCampo::Texto:
                    Texto(pai, g, c.Linha, c.Coluna, rotulo, c.Campo, c.Tamanho, c.Span,
                          c.Mascara ? QString::fromLatin1(c.Mascara) : QString());
                    break;
                case TTipoCampo::Moeda:
                    Moeda(pai, g, c.Linha, c.Coluna, rotulo, c.Campo);
                    break;
                case TTipoCampo::Quantidade:
                    Moeda(pai, g, c.Linha, c.Coluna, rotulo, c.Campo, 0);
                    break;
                case TTipoCampo::Codificado:
                    Codificado(pai, g, c.Linha, c.Coluna, c.Campo);
                    break;
                case TTipoCampo::Data:
                    Data(pai, g, c.Linha, c.Coluna, rotulo, c.Campo);
                    break;
            }
        }
    }

    // A command button of a page, its text also its tooltip.
    static QPushButton* Botao(QWidget* pai, const QString& texto, const char* nome,
                              const QString& dica) {
        auto* b = new QPushButton(texto, pai);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(texto);
        b->setStatusTip(dica);
        return b;
    }

    // A page's column with a grid of fields at its top: the column, the fields' widget, the grid.
    struct TTopo {
        QVBoxLayout* Coluna;
        QWidget* Campos;
        QGridLayout* Grade;
    };
    // The field grid lives in a widget of its own, so that groups, lists and nested tabs can be
    // added beneath it in Coluna without sharing its column widths.
    static TTopo Topo(QWidget* pagina) {
        auto* v = new QVBoxLayout(pagina);
        auto* w = new QWidget(pagina);
        QGridLayout* g = Grade(w);
        v->addWidget(w);
        return {v, w, g};
    }

    // A page holding a set of tabs.
    static QTabWidget* Abas(QWidget* pagina, const char* nome) {
        auto* v = new QVBoxLayout(pagina);
        auto* abas = new QTabWidget(pagina);
        abas->setObjectName(QString::fromLatin1(nome));
        v->addWidget(abas);
        return abas;
    }

    // The page is returned bare; the caller gives it its one layout through Grade, Topo or Abas,
    // or by hand.
    QWidget* Pagina(QTabWidget* pai, const QString& titulo) {
        auto* w = new QWidget(pai);
        pai->addTab(w, titulo);
        return w;
    }

    // The lambdas hold the form, never the builder, which lives only while the pages are built.
    TfrmCTeCadastro* f;
};

}  // namespace transport
