#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"

#include <QString>
#include <QVector>

namespace platform::db {
class Connection;
class MemoryTable;
}  // namespace platform::db

namespace products {

// A product the routine's edit tab offers: a piece that can be cut up or a member (cut).
struct TProdutoDesmembramento {
    int Codigo = 0;
    QString Descricao;
    QString Unidade;
    platform::base::Currency ValorCompra;
    QString Producao;       // "PROPRIA" / "TERCEIROS"
    QString PermiteFracao;  // "SIM" / "NAO"
    int ItensReceita = 0;   // rows of the product's cutting recipe
};

// The active products that can be cut up (Membros false) or the members (true), by description.
QVector<TProdutoDesmembramento> ListarProdutosDesmembramento(
    bool Membros, const QString& Definicao = framework::kDefinicaoConexao);

// The list's statement: every routine with its product's description and "Aberta" or
// "Fechada", highest number first.
QString SQLListaRotinasAcougue();
void ListarRotinasAcougue(platform::db::Connection& Conexao, platform::db::MemoryTable& Destino);

}  // namespace products
