#pragma once

#include <QString>

#include "dfe/nfe/core/fx_gtin.h"
#include "products/product/core/consulta_gtin.h"

// The GTIN module of the product screens over the NF-e data module's GTIN client: the query of
// the tax authorities' registry with the company's certificate, configured from the NF-e
// settings before each query, its status shown through the progress callback, and the
// product's validation flag written on a connection of its own.
namespace invoicing {

class TConsultaGTINFx : public products::IConsultaGTIN {
public:
    explicit TConsultaGTINFx(dfe::nfe::TFxGTIN& fx) : fx_(fx) {}
    bool Consultar(const QString& GTIN) override;
    products::TRespostaGTIN Resposta() const override { return resposta_; }

private:
    dfe::nfe::TFxGTIN& fx_;
    products::TRespostaGTIN resposta_;
};

class TModuloGTINNFe : public products::IModuloGTIN {
public:
    explicit TModuloGTINNFe(const QString& definicao = QStringLiteral("DtmConn_Firebird"));
    ~TModuloGTINNFe() override;

    products::IConsultaGTIN& FxGTIN1() override { return consulta_; }
    // The certificate, environment, time-outs and proxy of the NF-e settings on the client.
    void ConfigurarConsultaGTIN() override;
    framework::TAoProgressoFiscal& AoProgressoGTIN() override { return aoProgresso_; }
    void AtualizarStatusGtinProduto(int Produto, bool Validou) override;

    dfe::nfe::TFxGTIN& Componente() { return fx_; }

private:
    QString definicao_;
    dfe::nfe::TFxGTIN fx_;
    TConsultaGTINFx consulta_{fx_};
    framework::TAoProgressoFiscal aoProgresso_;
};

}  // namespace invoicing
