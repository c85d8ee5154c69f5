/*
 * Keeps the editors of a tab and the one row of a MemoryTable in step in both directions. Each
 * binding method of TVinculoRascunho connects an editor's change signal to Gravar and adds to
 * FLigacoes a closure that loads the editor from the row; the Exibir overloads replay those
 * closures. FExibindo is the shared guard: while it is set, signals raised by filling the editors
 * still reach Gravar but are dropped there, so showing the row does not write to it. Binding loads
 * nothing by itself, so Exibir or SemGravar has to run once the editors are bound. The free
 * functions prepare pick lists, radio groups and day texts.
 */
#include "finance/receivables/ui/vinculo_rascunho.h"

#include "finance/receivables/store/consulta_titulos.h"
#include "platform/ui/editor_data.h"
#include "registrations/registries/ui/editores_registro.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace finance {

namespace {

class TFiltroEscLimpa : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true swallows the key, so an Esc that empties the list does not travel on to the
    // parent widgets; in all other cases the event takes its usual way.
    bool eventFilter(QObject* Objeto, QEvent* Evento) override {
        if (Evento->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Escape) {
            auto* lista = qobject_cast<QComboBox*>(Objeto);
            // While the popup is open, Esc belongs to it and closes it, so the choice is left
            // alone.
            const bool aberta = lista && lista->view() && lista->view()->isVisible();
            // Index 0 is the empty choice and -1 means no choice at all; both let the key pass.
            if (lista && !aberta && lista->isEnabled() && lista->currentIndex() > 0) {
                lista->setCurrentIndex(0);
                return true;
            }
        }
        return QObject::eventFilter(Objeto, Evento);
    }
};

QDate DiaDaLinha(const QVariant& v) {
    return VariantParaData(v).date();
}

}  // namespace

// Refill a bound list inside TVinculoRascunho::SemGravar: clear() and the first addItem() move the
// current index, and the signal would otherwise write null into the row.
void PreencherListaCodigos(QComboBox& c, const platform::db::MemoryTable& t, const char* codigo,
                           const char* texto) {
    c.clear();
    c.addItem(QString(), QVariant());
    const int ic = t.FieldIndex(QLatin1String(codigo));
    const int it = t.FieldIndex(QLatin1String(texto));
    // With either column missing, the list keeps just its empty choice.
    if (ic < 0 || it < 0)
        return;
    for (int i = 0; i < t.RecordCount(); ++i)
        c.addItem(t.ValueAt(i, it).toString().trimmed(), t.ValueAt(i, ic));
}

registrations::TGrupoOpcoes* CriarGrupoOpcoes(QWidget* pai, const char* nome, const QString& titulo,
                                              const QVector<QPair<QString, QString>>& opcoes) {
    auto* g = new registrations::TGrupoOpcoes(titulo, opcoes, 2, pai);
    g->setObjectName(QString::fromLatin1(nome));
    return g;
}

QString TextoDia(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The filter is a child of the list and is deleted with it. TVinculoRascunho::Lista already calls
// this, so bound lists need no call of their own.
void LimparListaComEsc(QComboBox* Lista) {
    Lista->installEventFilter(new TFiltroEscLimpa(Lista));
}

// The table is held by reference and must outlive this object.
TVinculoRascunho::TVinculoRascunho(platform::db::MemoryTable& Rascunho, QObject* parent)
    : QObject(parent), FRascunho(Rascunho) {}

// All editor changes pass here. They are dropped while the row is being shown, when the table has
// no current row, or when it lacks the column. AoAlterar runs after the value is stored, so its
// handler already reads the new one.
void TVinculoRascunho::Gravar(const QString& Campo, const QVariant& Valor) {
    if (FExibindo || FRascunho.RecNo() < 0 || FRascunho.FieldIndex(Campo) < 0)
        return;
    FRascunho.SetValue(Campo, Valor);
    if (AoAlterar)
        AoAlterar(Campo);
}

void TVinculoRascunho::Texto(QLineEdit* e, const QString& Campo) {
    connect(e, &QLineEdit::textChanged, this,
            [this, Campo](const QString& t) { Gravar(Campo, t); });
    FLigacoes.append(
        {e, Campo, [this, e, Campo] { e->setText(VariantParaTexto(FRascunho.Value(Campo))); }});
}

void TVinculoRascunho::Moeda(registrations::TEditorMoeda* e, const QString& Campo) {
    // The amount is stored with four decimals, ties going to the even digit: 2.34565 becomes
    // 2.3456 and 2.34575 becomes 2.3458.
    connect(e, &QLineEdit::textChanged, this,
            [this, e, Campo] { Gravar(Campo, QVariant::fromValue(e->Valor().RoundHalfEven(4))); });
    FLigacoes.append({e, Campo, [this, e, Campo] {
                          e->DefinirValor(VariantParaMoeda(FRascunho.Value(Campo)));
                      }});
}

void TVinculoRascunho::Data(platform::ui::TEditorData* e, const QString& Campo,
                            TValidacaoData Validacao) {
    // A date the check accepts goes into the row as it is typed; a refused one stays in the
    // editor until it is left.
    connect(e, &QDateEdit::dateChanged, this, [this, e, Campo, Validacao] {
        const QDate d = e->Data();
        // An empty text from the check means accepted. On refusal the row keeps its last accepted
        // date, which is what editingFinished goes back to.
        if (Validacao && !Validacao(d).isEmpty())
            return;
        // A cleared date is stored as null, not as an invalid QDate.
        Gravar(Campo, d.isValid() ? QVariant(d) : QVariant());
    });
    connect(e, &QDateEdit::editingFinished, this, [this, e, Campo, Validacao] {
        // AoRecusar may move the focus, for instance by opening a message, and that can raise
        // editingFinished again; FRecusando stops the second round.
        if (FRecusando || FExibindo || !Validacao)
            return;
        const QString mensagem = Validacao(e->Data());
        if (mensagem.isEmpty())
            return;
        const QScopedValueRollback<bool> recusando(FRecusando, true);
        {
            // Putting the old date back raises dateChanged, which must not write. The inner block
            // ends before AoRecusar, so the handler runs with writing enabled again.
            const QScopedValueRollback<bool> exibindo(FExibindo, true);
            e->DefinirData(DiaDaLinha(FRascunho.Value(Campo)));
        }
        if (AoRecusar)
            AoRecusar(mensagem);
        e->setFocus();
    });
    FLigacoes.append(
        {e, Campo, [this, e, Campo] { e->DefinirData(DiaDaLinha(FRascunho.Value(Campo))); }});
}

void TVinculoRascunho::Lista(QComboBox* e, const QString& Campo) {
    LimparListaComEsc(e);
    connect(e, &QComboBox::currentIndexChanged, this, [this, e, Campo] {
        const QVariant codigo = e->currentData();
        Gravar(Campo, codigo.isValid() ? codigo : QVariant());
    });
    FLigacoes.append({e, Campo, [this, e, Campo] {
                          const QVariant v = FRascunho.Value(Campo);
                          int escolha = 0;
                          // Codes are compared as text, so a numeric 7 in the row finds an item
                          // holding "7". The search skips the empty choice at 0, which is shown
                          // for a null or unlisted code; the row keeps such a code, because
                          // FExibindo blocks the write.
                          for (int i = 1; !v.isNull() && i < e->count(); ++i)
                              if (e->itemData(i).toString() == v.toString()) {
                                  escolha = i;
                                  break;
                              }
                          e->setCurrentIndex(escolha);
                      }});
}

void TVinculoRascunho::Opcoes(registrations::TGrupoOpcoes* e, const QString& Campo) {
    connect(e, &registrations::TGrupoOpcoes::valorAlterado, this,
            [this, e, Campo] { Gravar(Campo, e->Valor()); });
    FLigacoes.append({e, Campo, [this, e, Campo] {
                          e->DefinirValor(VariantParaTexto(FRascunho.Value(Campo)));
                      }});
}

void TVinculoRascunho::SemGravar(const std::function<void()>& Acao) {
    {
        // The rollback restores the earlier value of FExibindo rather than false, so nested calls
        // work, and it does so even if Acao throws.
        const QScopedValueRollback<bool> exibindo(FExibindo, true);
        Acao();
    }
    Exibir();
}

void TVinculoRascunho::Exibir() {
    const QScopedValueRollback<bool> exibindo(FExibindo, true);
    for (const TLigacao& l : FLigacoes)
        if (l.Editor)
            l.Mostrar();
}

// Field names match in any letter case, and all editors tied to the same field are refreshed.
void TVinculoRascunho::Exibir(const QString& Campo) {
    const QScopedValueRollback<bool> exibindo(FExibindo, true);
    for (const TLigacao& l : FLigacoes)
        if (l.Editor && l.Campo.compare(Campo, Qt::CaseInsensitive) == 0)
            l.Mostrar();
}

}  // namespace finance
