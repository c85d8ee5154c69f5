/*
 * Stores one user's open tabs and menu state as a single text and reads them back. Salvar puts a
 * marker line ahead of the tab names and writes the whole text in one statement; Carregar splits
 * it with Linhas and peels the marker off again. Both sides share the marker constants, so
 * changing one would leave the marker of a row already stored in Abas as if it were a tab name.
 */
#include "framework/shell/store/sessao_abas.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace framework {

namespace {

const QString kRecolhido = QStringLiteral("@menu-lateral=recolhido");
const QString kAberto = QStringLiteral("@menu-lateral=aberto");
const QString kQuebra = QStringLiteral("\r\n");

// Lines as a string list reads a text: CR LF, LF or CR end a line; a last line break adds no
// empty line.
QStringList Linhas(const QString& texto) {
    // CR LF stands before the lone CR, so the pair counts as one break: "a\r\nb" gives two lines,
    // not three.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList linhas = texto.split(quebra);
    // An empty text splits into one empty string, which is dropped here and leaves an empty list.
    if (!linhas.isEmpty() && linhas.last().isEmpty()) {
        linhas.removeLast();
    }
    return linhas;
}

}  // namespace

void TSessaoAbasFireDAC::Salvar(const QString& DefinicaoConexao, int Usuario, bool MenuRecolhido,
                                const QStringList& Abas) {
    QString memo = (MenuRecolhido ? kRecolhido : kAberto) + kQuebra;
    for (const QString& aba : Abas) {
        memo += aba + kQuebra;
    }
    platform::db::Connection conexao(DefinicaoConexao);
    conexao.ExecSQL(QStringLiteral("update or insert into TBUSUARIOSESSAOABAS (USU_IDUSUARIO, "
                                   "ABAS)\r\nvalues (:USUARIO, :ABAS) matching (USU_IDUSUARIO)"),
                    {Usuario, memo});
}

void TSessaoAbasFireDAC::Carregar(const QString& DefinicaoConexao, int Usuario, bool& MenuRecolhido,
                                  bool& TemPreferenciaMenu, QStringList& Abas) {
    // The outputs are reset before the database is touched, so a user without a row gets no tabs
    // and no preference.
    Abas.clear();
    MenuRecolhido = false;
    TemPreferenciaMenu = false;
    platform::db::Connection conexao(DefinicaoConexao);
    platform::db::Query q(conexao);
    q.Open(QStringLiteral("select ABAS from TBUSUARIOSESSAOABAS where USU_IDUSUARIO = :USUARIO"),
           {Usuario});
    if (!q.Eof()) {
        Abas = Linhas(q.Fields(0).AsString());
    }
    q.Close();
    // Without a marker the first line is a tab and stays in the list; TemPreferenciaMenu then
    // tells the caller that the false in MenuRecolhido is a default, not a saved choice.
    if (!Abas.isEmpty() && (Abas.first() == kRecolhido || Abas.first() == kAberto)) {
        MenuRecolhido = Abas.first() == kRecolhido;
        TemPreferenciaMenu = true;
        Abas.removeFirst();
    }
}

}  // namespace framework
