#pragma once

#include "platform/db/memory_table.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVector>
#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace platform::ui {
class TEditorData;
}
namespace registrations {
class TEditorMoeda;
class TGrupoOpcoes;
}  // namespace registrations

namespace finance {

// A pick list of codes from two columns of a table, the empty choice first.
void PreencherListaCodigos(QComboBox& Lista, const platform::db::MemoryTable& Tabela,
                           const char* Codigo, const char* Texto);
// A radio group of the title tabs (two columns), named for its field.
registrations::TGrupoOpcoes* CriarGrupoOpcoes(QWidget* Pai, const char* Nome, const QString& Titulo,
                                              const QVector<QPair<QString, QString>>& Opcoes);
// A moment's day as dd/MM/yyyy; empty without a date.
QString TextoDia(const QDateTime& Momento);

// Esc on a pick list empties its choice (a list already empty lets the key through).
void LimparListaComEsc(QComboBox* Lista);

// Ties the editors of a title tab to the one row of its draft table: every accepted change goes
// into the row at once, so the row is the title the tab calculates and saves. A date editor with
// a check keeps a refused date out of the row: when the user leaves it, the check's text is
// given to AoRecusar, the editor shows the row's date again and keeps the focus.
class TVinculoRascunho : public QObject {
    Q_OBJECT
public:
    using TValidacaoData = std::function<QString(const QDate& Data)>;

    TVinculoRascunho(platform::db::MemoryTable& Rascunho, QObject* parent = nullptr);

    void Texto(QLineEdit* Editor, const QString& Campo);
    void Moeda(registrations::TEditorMoeda* Editor, const QString& Campo);
    void Data(platform::ui::TEditorData* Editor, const QString& Campo,
              TValidacaoData Validacao = {});
    // A pick list whose item data are the codes (the empty choice first, as null).
    void Lista(QComboBox* Editor, const QString& Campo);
    void Opcoes(registrations::TGrupoOpcoes* Editor, const QString& Campo);

    // The row into the editors (no change is reported meanwhile).
    void Exibir();
    void Exibir(const QString& Campo);

    // Runs Acao (say, refilling a pick list) without writing into the row, then shows the row.
    void SemGravar(const std::function<void()>& Acao);

    // A field of the row changed through its editor.
    std::function<void(const QString& Campo)> AoAlterar;
    // A date refused when its editor was left.
    std::function<void(const QString& Mensagem)> AoRecusar;

private:
    struct TLigacao {
        QPointer<QWidget> Editor;
        QString Campo;
        std::function<void()> Mostrar;
    };
    void Gravar(const QString& Campo, const QVariant& Valor);
    platform::db::MemoryTable& FRascunho;
    QVector<TLigacao> FLigacoes;
    bool FExibindo = false;
    bool FRecusando = false;
};

}  // namespace finance
