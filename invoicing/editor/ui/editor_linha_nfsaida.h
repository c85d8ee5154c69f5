#pragma once

#include <QMap>
#include <QVariantMap>
#include <QVector>
#include <QWidget>
#include <functional>
#include <vector>

#include "invoicing/editor/store/listas_nfsaida.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform::db {
class MemoryTable;
}
namespace platform::ui {
class TGradeDados;
}

namespace invoicing {

// The typed row of one of the note's grids: an editor per column below the grid, showing the
// row the grid focuses. "Incluir" empties the editors for a new row; "Gravar" hands the typed
// values to the note's row check, which posts the row or refuses it (the refusal is shown and
// the editors keep what was typed). Enter walks the editors and reaches "Gravar".
class TEditorLinhaNFSaida : public QWidget {
    Q_OBJECT
public:
    enum class TTipo { tcTexto, tcInteiro, tcData, tcValor, tcLista, tcListaTexto };
    struct TCampo {
        TCampo(QString coluna, QString titulo, TTipo tipo = TTipo::tcTexto, int limite = 0,
               std::vector<TOpcaoNFSaida> opcoes = {})
            : Coluna(std::move(coluna)),
              Titulo(std::move(titulo)),
              Tipo(tipo),
              Limite(limite),
              Opcoes(std::move(opcoes)) {}
        QString Coluna, Titulo;
        TTipo Tipo;
        int Limite;  // characters of a text (0: the column's)
        std::vector<TOpcaoNFSaida> Opcoes;
    };
    using TGravar = std::function<void(int Linha, const QVariantMap& Valores)>;
    using TAvisar = std::function<void(const QString& Mensagem)>;

    TEditorLinhaNFSaida(platform::db::MemoryTable& Tabela, platform::ui::TGradeDados* Grade,
                        const QVector<TCampo>& Campos, TGravar Gravar, TAvisar Avisar,
                        const QString& TextoIncluir, QWidget* parent);

    // A new row (`Linha` -1) or the row at that position of the grid.
    void Exibir(int Linha);
    void Incluir();
    // True when the row was posted.
    bool Gravar();
    // Whether the editors hold typed values not written yet.
    bool Alterado() const { return FAlterado; }
    // Writes a typed row not written yet (the note's save does it first); a refusal is shown
    // in the editor and raised.
    void PostarPendente();
    int Linha() const { return FLinha; }
    void DefinirSomenteEdicao(bool SomenteEdicao);
    void DefinirHabilitado(bool Habilitado);
    // Runs after a row was posted.
    void DefinirAoGravar(std::function<void()> AoGravar) { FAoGravar = std::move(AoGravar); }

    QWidget* Editor(const QString& Coluna) const { return FEditores.value(Coluna); }
    QLineEdit* Texto(const QString& Coluna) const;
    QPushButton* btIncluir = nullptr;
    QPushButton* btGravar = nullptr;
    QLabel* lbAviso = nullptr;

private:
    QVariant Valor(const TCampo& Campo) const;
    void Postar();

    platform::db::MemoryTable& FTabela;
    platform::ui::TGradeDados* FGrade;
    QVector<TCampo> FCampos;
    QMap<QString, QWidget*> FEditores;
    TGravar FGravar;
    TAvisar FAvisar;
    std::function<void()> FAoGravar;
    int FLinha = -1;
    bool FGravando = false;
    bool FSomenteEdicao = false;
    bool FAlterado = false;
};

}  // namespace invoicing
