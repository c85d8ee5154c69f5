#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "platform/base/currency.h"
#include "purchasing/entries/core/busca_nfentrada.h"

#include <QString>

namespace purchasing {

// The entry search over VWNFENTRADA, on a connection of its own per search.
class TConsultaBuscaNFEntradaFireDAC : public IConsultaBuscaNFEntrada {
public:
    explicit TConsultaBuscaNFEntradaFireDAC(
        const QString& DefinicaoConexao = framework::kDefinicaoConexao)
        : FDefinicaoConexao(DefinicaoConexao) {}
    QVector<TRegistroBuscaNFEntrada> Buscar(const TFiltroBuscaNFEntrada& Filtro) override;

private:
    QString FDefinicaoConexao;
};

// What the item editor reads of the company and of the supplier.
struct TEmpresaItemNFEntrada {
    QString UF, Regime;
    platform::base::Currency PIS, COFINS;
};
TEmpresaItemNFEntrada LerEmpresaItemNFEntrada(
    const QString& Definicao = framework::kDefinicaoConexao);
struct TPreferenciasFornecedorNFEntrada {
    QString UF, BaseIPI, BaseFrete, BaseSeguro, BaseDespesas;
};
// False when the supplier does not exist.
bool LerPreferenciasFornecedor(int Fornecedor, TPreferenciasFornecedorNFEntrada& Preferencias,
                               const QString& Definicao = framework::kDefinicaoConexao);

// The PIS/COFINS CST that the correspondence table maps a supplier's CST to; the CST itself
// without a mapping.
QString CstPisCofinsCorrespondente(const QString& Cst,
                                   const QString& Definicao = framework::kDefinicaoConexao);
// The NCM of an item: complete (8 digits) and present in the IBPT table; empty when valid.
QString ValidarNCMNFEntrada(const QString& Texto,
                            const QString& Definicao = framework::kDefinicaoConexao);

}  // namespace purchasing
