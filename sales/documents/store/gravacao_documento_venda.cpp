/*
 * Runs the saving of a sales document as one transaction and gives its steps their shared tools.
 * GravarDocumento calls the caller's steps in a fixed order, and an exception from one of them
 * keeps the later ones from running. The number the header step returns goes on to the details
 * step and to the caller. TravarCabecalhoAberto does the kind of check a stored document needs
 * before it is overwritten.
 */
#include "sales/documents/store/gravacao_documento_venda.h"

#include "framework/startup/store/gravacao_transacional.h"

namespace sales::gravacao_documento {

QString SN(bool v) {
    return v ? QStringLiteral("S") : QStringLiteral("N");
}

// Removes only spaces, and only at the end: "AB  " gives "AB", a tab stays, and a text of blanks
// becomes empty.
QString SemBrancosFinais(const QString& s) {
    int n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' '))
        --n;
    return s.left(n);
}

void TravarCabecalhoAberto(Query& q, const QString& Sql, int Codigo, const char* Situacao,
                           const QString& NaoAberto, const std::function<bool(const Query&)>& Igual,
                           const QString& Mudou) {
    q.SetSQL(Sql);
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    const bool aberto =
        !q.Eof() && q.FieldByName(QLatin1String(Situacao)).AsString() == QLatin1String("A");
    // Igual reads the current row, so it runs before Close and only when an open header was found.
    // Without Igual, being open is enough.
    const bool igual = aberto && (!Igual || Igual(q));
    // The outcome is kept in the two flags so that the query is closed before either error is
    // thrown.
    q.Close();
    if (!aberto)
        throw DbError(NaoAberto);
    if (!igual)
        throw DbError(Mudou);
}

void LerLinhas(Query& q, const QString& Sql, int Codigo,
               const std::function<void(const Query&)>& Linha) {
    q.SetSQL(Sql);
    q.ParamByName("Codigo").SetAsInteger(Codigo);
    q.Open();
    while (!q.Eof()) {
        Linha(q);
        q.Next();
    }
    q.Close();
}

int GravarDocumento(const QString& Definicao, int Codigo, const TPassosGravacao& Passos,
                    const std::function<void()>& AntesDeConfirmar,
                    const std::function<void(int Codigo, const QString& Erro)>& Indeterminada) {
    // Lives outside the steps because the unknown-outcome callback needs it too: a new document
    // enters as 0, and if the header step returns 57, that callback receives 57.
    int codigo = Codigo;
    framework::GravarNumaTransacao(
        Definicao,
        [&](platform::db::Connection& conexao) {
            {
                // The inner block ends this query before the details step starts its own on the
                // same connection.
                platform::db::Query q(conexao);
                if (Codigo != 0)
                    Passos.conferir(q);
                codigo = Passos.gravarCabecalho(conexao, q);
            }
            Passos.gravarDetalhes(conexao, codigo);
            if (AntesDeConfirmar)
                AntesDeConfirmar();
        },
        [&](const QString& erro) { Indeterminada(codigo, erro); });
    return codigo;
}

}  // namespace sales::gravacao_documento
