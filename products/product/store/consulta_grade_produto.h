#pragma once

#include <QString>
#include <QVector>
#include <cstdint>

namespace products {

// One grade variation (colour and size) of a product.
struct TGradeProduto {
    std::int64_t Id = 0;
    int Produto = 0;
    QString Cor;
    QString Tamanho;
};

class IConsultaGradeProduto {
public:
    virtual ~IConsultaGradeProduto() = default;
    virtual QVector<TGradeProduto> Listar(int CodigoProduto) = 0;
};

// The product's variations in the database's order, on a connection of its own per call.
class TConsultaGradeProdutoFireDAC : public IConsultaGradeProduto {
public:
    explicit TConsultaGradeProdutoFireDAC(const QString& DefinicaoConexao)
        : FDefinicaoConexao(DefinicaoConexao) {}
    QVector<TGradeProduto> Listar(int CodigoProduto) override;

private:
    QString FDefinicaoConexao;
};

}  // namespace products
