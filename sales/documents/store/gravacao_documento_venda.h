#pragma once

#include "platform/base/currency.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"

#include <QList>
#include <QString>
#include <functional>

namespace sales::gravacao_documento {

QString SN(bool v);
// Texts compared as the database compares them: trailing blanks do not count.
QString SemBrancosFinais(const QString& s);

// The steps of saving one sales document in one transaction (framework::GravarNumaTransacao):
// a stored document (Codigo not 0) is checked first, under lock; the header then gives the
// document's number and the details follow; AntesDeConfirmar runs right before the commit.
// Indeterminada receives the number and the error of a commit whose outcome is unknown.
struct TPassosGravacao {
    std::function<void(platform::db::Query&)> conferir;
    std::function<int(platform::db::Connection&, platform::db::Query&)> gravarCabecalho;
    std::function<void(platform::db::Connection&, int Codigo)> gravarDetalhes;
    std::function<void()> antesDeConfirmar;
    std::function<void(int Codigo, const QString& Erro)> indeterminada;
};
int GravarDocumento(const QString& Definicao, int Codigo, const TPassosGravacao& Passos);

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

// Each item's own columns, bound by the document's writer.
template <class Item>
struct TColunasItem {
    std::function<void(platform::db::Query&, const Item&)> atualizar;
    std::function<void(platform::db::Query&, const Item&)> inserir;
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
            colunas.atualizar(atualizar, i);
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
        colunas.inserir(inserir, i);
        inserir.ExecSQL();
        InserirGrades(grade, Codigo, proximo, i.Grades, [&i](const auto&) { return i.Produto; });
        ++proximo;
    }
}

}  // namespace sales::gravacao_documento
