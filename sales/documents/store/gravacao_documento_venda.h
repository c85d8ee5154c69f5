#pragma once

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <QList>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

namespace sales::gravacao_documento {

using platform::base::Currency;
using platform::db::DbError;
using platform::db::Query;

QString SN(bool v);
// Texts compared as the database compares them: trailing blanks do not count.
QString SemBrancosFinais(const QString& s);

// The stored header read with lock by Sql (parameter :Codigo): it must be there with its
// situation Situacao "A" (else NaoAberto) and, by Igual when given, hold what was loaded (else
// Mudou).
void TravarCabecalhoAberto(Query& q, const QString& Sql, int Codigo, const char* Situacao,
                           const QString& NaoAberto,
                           const std::function<bool(const Query&)>& Igual = {},
                           const QString& Mudou = {});

// Runs Sql (parameter :Codigo) and hands each row to Linha.
void LerLinhas(Query& q, const QString& Sql, int Codigo,
               const std::function<void(const Query&)>& Linha);

// The steps of saving one sales document in one transaction (framework::GravarNumaTransacao):
// a stored document (Codigo not 0) is checked first, under lock; the header then gives the
// document's number and the details follow; AntesDeConfirmar runs right before the commit.
// Indeterminada receives the number and the error of a commit whose outcome is unknown.
struct TPassosGravacao {
    std::function<void(platform::db::Query&)> conferir;
    std::function<int(platform::db::Connection&, platform::db::Query&)> gravarCabecalho;
    std::function<void(platform::db::Connection&, int Codigo)> gravarDetalhes;
};
int GravarDocumento(const QString& Definicao, int Codigo, const TPassosGravacao& Passos,
                    const std::function<void()>& AntesDeConfirmar,
                    const std::function<void(int Codigo, const QString& Erro)>& Indeterminada);

// The same, a commit of unknown outcome raising EIndeterminada with Mensagem(number), a line
// break and the error.
template <class EIndeterminada>
int GravarDocumento(const QString& Definicao, int Codigo, const TPassosGravacao& Passos,
                    const std::function<void()>& AntesDeConfirmar,
                    const std::function<QString(int Codigo)>& Mensagem) {
    return GravarDocumento(
        Definicao, Codigo, Passos, AntesDeConfirmar, [&Mensagem](int codigo, const QString& erro) {
            throw EIndeterminada(Mensagem(codigo) + QStringLiteral("\r\n") + erro);
        });
}

// One parameter of a statement and the item's field it takes: a text, a money value or a
// flag (written "S" or "N").
template <class Item>
struct TParametro {
    using TCampo = std::variant<QString Item::*, Currency Item::*, bool Item::*>;
    const char* nome;
    TCampo campo;
};

// Binds each parameter to its field of the item.
template <class Item>
void Atribuir(Query& q, const Item& i, const std::vector<TParametro<Item>>& parametros) {
    for (const TParametro<Item>& p : parametros) {
        auto& param = q.ParamByName(p.nome);
        if (const auto* t = std::get_if<QString Item::*>(&p.campo))
            param.SetAsString(i.**t);
        else if (const auto* m = std::get_if<Currency Item::*>(&p.campo))
            param.SetAsCurrency(i.**m);
        else
            param.SetAsString(SN(i.*std::get<bool Item::*>(p.campo)));
    }
}

// Writes the grade lines of one item that have a quantity above zero.
template <class Grade, class Produto>
void InserirGrades(platform::db::Query& grade, int Codigo, int Item, const QList<Grade>& grades,
                   Produto produtoDe) {
    for (const Grade& g : grades) {
        if (g.Quantidade <= platform::base::Currency())
            continue;
        grade.ParamByName("Codigo").SetAsInteger(Codigo);
        grade.ParamByName("Item").SetAsInteger(Item);
        grade.ParamByName("Produto").SetAsInteger(produtoDe(g));
        grade.ParamByName("Grade").SetAsInteger(g.Codigo);
        grade.ParamByName("Quantidade").SetAsCurrency(g.Quantidade);
        grade.ExecSQL();
    }
}

// The item tables of a writer that updates its stored items in place and numbers the new
// ones after the highest stored number. Every statement takes :Codigo (the document), :Item
// and :Produto; Grade also :Grade and :Quantidade.
struct TTabelasItens {
    QString proximo;  // the next item number; one positional parameter, the document
    QString atualizar;
    QString inserir;
    QString grade;
    QString itemAlterado;  // a stored item no longer there, with %1 for its number
};

// Each item's own parameters: of a stored item's update and of a new item's insert.
template <class Item>
struct TColunasItem {
    std::vector<TParametro<Item>> atualizar;
    std::vector<TParametro<Item>> inserir;
};

template <class Item>
void GravarItens(platform::db::Connection& c, int Codigo, const QList<Item>& itens,
                 const TTabelasItens& t, const TColunasItem<Item>& colunas) {
    platform::db::Query q(c);
    q.Open(t.proximo, {Codigo});
    int proximo = q.Fields(0).AsInteger();
    q.Close();

    platform::db::Query atualizar(c), inserir(c), grade(c);
    atualizar.SetSQL(t.atualizar);
    inserir.SetSQL(t.inserir);
    grade.SetSQL(t.grade);
    for (const Item& i : itens) {
        if (i.Codigo >= 1) {
            Atribuir(atualizar, i, colunas.atualizar);
            atualizar.ParamByName("Codigo").SetAsInteger(Codigo);
            atualizar.ParamByName("Item").SetAsInteger(i.Codigo);
            atualizar.ParamByName("Produto").SetAsInteger(i.Produto);
            atualizar.ExecSQL();
            if (atualizar.RowsAffected() != 1)
                throw platform::db::DbError(t.itemAlterado.arg(i.Codigo));
            continue;
        }
        inserir.ParamByName("Codigo").SetAsInteger(Codigo);
        inserir.ParamByName("Item").SetAsInteger(proximo);
        inserir.ParamByName("Produto").SetAsInteger(i.Produto);
        Atribuir(inserir, i, colunas.inserir);
        inserir.ExecSQL();
        InserirGrades(grade, Codigo, proximo, i.Grades, [&i](const auto&) { return i.Produto; });
        ++proximo;
    }
}

}  // namespace sales::gravacao_documento
