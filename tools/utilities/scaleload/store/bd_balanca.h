#pragma once

#include "platform/db/connection.h"
#include "platform/db/connection_params.h"
#include "platform/db/query.h"
#include "tools/utilities/cargabal/core/carga_bal.h"

#include <QDate>
#include <functional>
#include <memory>

namespace tools::scaleload {

// scaleload's data module: the connection (opened with the first query) and the two product
// queries. It only reads.
class TBD {
public:
    explicit TBD(platform::db::ConnectionParams params);
    ~TBD();
    TBD(const TBD&) = delete;
    TBD& operator=(const TBD&) = delete;

    // Today, for the promotions in force (the system's date unless a test sets it).
    std::function<QDate()> Hoje = [] { return QDate::currentDate(); };

    // Appends one item per active scale product (not for consumption), in code order, with
    // its current price (the promotional price of the in-force promotion with the latest
    // validity, ties to the highest promotion; otherwise its unit price), sector 1 "GERAL",
    // label layout 1, and with `nutricional` its nutrition row. A shelf life beyond 16 bits
    // raises cargabal::EFxCargaBal naming the product.
    void CarregarProdutos(cargabal::TFxCargaBal& carga, bool nutricional);

    // The product query's text (its one parameter :HOJE).
    static QString SqlProdutos();

private:
    platform::db::Connection& Conexao();

    platform::db::ConnectionParams params_;
    std::unique_ptr<platform::db::Connection> conexao_;
};

}  // namespace tools::scaleload
