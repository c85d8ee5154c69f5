/*
 * Shows the rows of a caller's query, narrowed by a fixed condition and a first letter, and keeps
 * the key of the row confirmed. The constructor builds the widgets but reads nothing; the first
 * showEvent fills the combo, picks the tab and runs the first query. From then on a change of tab
 * or field goes through Abrir, which refills the table and brings the grid and the button into
 * line with it.
 */
#include "tools/nfeimport/dialogs/ui/frm_basica_busca.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/ui/grade_dados.h"
#include "platform/ui/modelo_tabela_memoria.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QVBoxLayout>

namespace tools::nfeimport {

namespace t = textos_busca;

namespace {

// Accepts a letter followed by up to 62 letters, digits, "_" or "$". MAR_DESCRICAO passes; a name
// with a space, a dot or a quote does not.
bool Identificador(const QString& nome) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(nome).hasMatch();
}

}  // namespace

TfrmBasicaBusca::TfrmBasicaBusca(platform::db::Connection& conexao, const QString& sqlPadrao,
                                 const QString& chave, const QVector<TCampoBusca>& campos,
                                 QWidget* parent, const QString& condicaoAux,
                                 const QVariantList& valoresAux)
    : TfrmBasicaBranco(parent),
      conexao_(conexao),
      FSQLPadrao(sqlPadrao),
      FChave(chave),
      FCondicaoAux(condicaoAux),
      valoresAux_(valoresAux) {
    for (const TCampoBusca& c : campos) {
        // Field names go into the statement: only plain identifiers.
        if (!Identificador(c.Campo))
            throw platform::db::UsageError(
                QStringLiteral("Campo de busca inválido: %1").arg(c.Campo));
        camposBusca_.append(c);
    }
    resize(760, 520);
    auto* layout = new QVBoxLayout(pnCorpo);
    grade_ = new platform::ui::TGradeDados(dados_, pnCorpo);
    grade_->setObjectName(QStringLiteral("dbgBusca"));
    layout->addWidget(grade_, 1);
    barra_ = new QWidget(pnCorpo);
    auto* linha = new QHBoxLayout(barra_);
    linha->setContentsMargins(0, 0, 0, 0);
    alfabeto_ = new QTabBar(barra_);
    alfabeto_->setObjectName(QStringLiteral("tabAlfabeto"));
    alfabeto_->addTab(t::kTodos);
    for (char letra = 'A'; letra <= 'Z'; ++letra)
        alfabeto_->addTab(QString(QLatin1Char(letra)));
    campos_ = new QComboBox(barra_);
    campos_->setObjectName(QStringLiteral("cbCampos"));
    linha->addWidget(alfabeto_, 1);
    linha->addWidget(campos_);
    layout->addWidget(barra_);

    connect(campos_, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0 && i < camposBusca_.size())
            FCampoTabAlfabeto = camposBusca_.at(i).Campo;
        // Filling the combo in showEvent already fires this signal; until mostrado_ is set, it
        // only records the field.
        if (mostrado_)
            Abrir();
    });
    connect(alfabeto_, &QTabBar::currentChanged, this, [this] {
        if (mostrado_)
            Abrir();
    });
    connect(grade_, &platform::ui::TGradeDados::duploClique, this, [this] {
        if (btConfirma->isEnabled())
            btConfirmaClick();
    });
}

void TfrmBasicaBusca::showEvent(QShowEvent* evento) {
    // Showing the dialog again keeps the tab, the field and the rows it had.
    if (!mostrado_) {
        setWindowTitle(t::kTitulo);
        for (const TCampoBusca& c : camposBusca_)
            campos_->addItem(c.Titulo);
        if (!camposBusca_.isEmpty()) {
            campos_->setCurrentIndex(0);
            FCampoTabAlfabeto = camposBusca_.first().Campo;
        }
        barra_->setVisible(!camposBusca_.isEmpty());
        // The list opens on "A" when there is a bar to choose the letter.
        alfabeto_->setCurrentIndex(camposBusca_.isEmpty() ? 0 : 1);
        // Set only after the combo and the tab are in place, so that their signals do not query
        // and the one call below does.
        mostrado_ = true;
        Abrir();
    }
    TfrmBasicaBranco::showEvent(evento);
}

void TfrmBasicaBusca::Abrir() {
    QStringList condicoes;
    QVariantList valores;
    if (!FCondicaoAux.trimmed().isEmpty()) {
        // The parentheses keep an "or" inside the caller's condition from mixing with the "and" of
        // the letter.
        condicoes << QStringLiteral("(") + FCondicaoAux + QStringLiteral(")");
        // Values are bound by position, so they have to be added in the same order as their
        // conditions.
        valores << valoresAux_;
    }
    const int aba = alfabeto_->currentIndex();
    // isVisibleTo asks whether the bar itself was hidden, whatever the state of the dialog. Tab 0
    // lists everything and adds no condition.
    if (barra_->isVisibleTo(this) && aba > 0 && !FCampoTabAlfabeto.isEmpty()) {
        condicoes << FCampoTabAlfabeto + QStringLiteral(" like ?");
        // Tab "B" binds "B%", which keeps the values starting with that letter.
        valores << alfabeto_->tabText(aba) + QLatin1Char('%');
    }
    // As a derived table the caller's statement may have its own where clause, and the filters can
    // use the column names it returns.
    QString sql = QStringLiteral("select * from (") + FSQLPadrao + QStringLiteral(") B");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    platform::db::Query q(conexao_);
    q.Open(sql, valores);
    dados_.CopyFrom(q);
    q.Close();
    // The columns are taken from the first result only; later readings replace just the rows.
    if (grade_->Modelo()->columnCount() == 0) {
        QVector<platform::ui::TColunaGrade> colunas;
        for (int i = 0; i < dados_.FieldCount(); ++i)
            colunas.append({dados_.FieldDef(i).name, dados_.FieldDef(i).Label(), 150});
        grade_->DefinirColunas(colunas);
    }
    grade_->Recarregar();
    AtualizarControles();
}

void TfrmBasicaBusca::AtualizarControles() {
    btConfirma->setEnabled(dados_.Active() && !dados_.IsEmpty());
}

void TfrmBasicaBusca::btConfirmaClick() {
    if (!btConfirma->isEnabled())
        return;
    // When the query has no such column, FRetorno keeps its earlier value and the dialog still
    // confirms.
    if (dados_.FieldIndex(FChave) >= 0)
        FRetorno = dados_.Value(FChave);
    TfrmBasicaBranco::btConfirmaClick();
}

}  // namespace tools::nfeimport
