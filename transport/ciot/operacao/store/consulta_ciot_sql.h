#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <utility>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"
#include "platform/base/recusa.h"
#include "platform/db/query.h"

// Small helpers of the CIOT operation statements: values bound by name, nulls where a Part says
// "null unless above 0" or "null when empty", and the reading of nullable columns.

namespace transport::sql_ciot {

// The types every CIOT store unit works with, named once for them all.
using platform::base::ERecusa;
using platform::db::Connection;
using platform::db::Query;

using TParametros = std::initializer_list<std::pair<const char*, QVariant>>;

inline void Preparar(platform::db::Query& q, const QString& sql, TParametros parametros) {
    q.Close();
    q.SetSQL(sql);
    for (const auto& [nome, valor] : parametros)
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
}
inline void Abrir(platform::db::Query& q, const QString& sql, TParametros parametros) {
    Preparar(q, sql, parametros);
    q.Open();
}
inline int Executar(platform::db::Query& q, const QString& sql, TParametros parametros) {
    Preparar(q, sql, parametros);
    q.ExecSQL();
    return q.RowsAffected();
}

// Opens the statement and runs the step on each of its rows, in order.
template <class F>
void PercorrerLinhas(platform::db::Query& q, const QString& sql, TParametros parametros,
                     F&& linha) {
    Abrir(q, sql, parametros);
    while (!q.Eof()) {
        linha();
        q.Next();
    }
}

inline QVariant NuloSeNaoPositivo(qint64 v) {
    return v > 0 ? QVariant(v) : QVariant();
}
inline QVariant NuloSeVazio(const QString& s) {
    return s.isEmpty() ? QVariant() : QVariant(s);
}
inline QVariant Dinheiro(platform::base::Currency v) {
    return QVariant::fromValue(v);
}
inline QVariant DataOuNulo(platform::base::TDateTime v) {
    return v > 0 ? QVariant(platform::base::TDateTimeToDateTime(v)) : QVariant();
}

inline QString Texto(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QString() : f.AsString();
}
inline qint64 Inteiro(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : f.AsLargeInt();
}
inline platform::base::Currency Valor(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? platform::base::Currency() : f.AsCurrency();
}
inline platform::base::TDateTime Data(const platform::db::Query& q, const char* campo) {
    const platform::db::Field& f = q.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? 0 : platform::base::DateTimeToTDateTime(f.AsDateTime());
}
inline bool Nulo(const platform::db::Query& q, const char* campo) {
    return q.FieldByName(QString::fromLatin1(campo)).IsNull();
}

// A step run just before a write's commit, set by the tests only (to cut the connection
// there); nothing otherwise.
class TAntesDeConfirmar {
public:
    void Definir(std::function<void()> passo) { passo_ = std::move(passo); }
    void operator()() const {
        if (passo_)
            passo_();
    }

private:
    std::function<void()> passo_;
};

}  // namespace transport::sql_ciot
