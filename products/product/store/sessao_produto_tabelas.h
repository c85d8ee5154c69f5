#pragma once
// The product session's tables and small steps that its editing and its save share.

#include "products/product/store/sessao_produto.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace products::sessao {

extern const QString kTabelaMestre;
extern const QString kChaveMestre;

// A detail table: its name, the column linking it to the product and its key.
struct DefinicaoDetalhe {
    const char* tabela;
    const char* link;
    QStringList chaves;
};

const DefinicaoDetalhe& Definicao(TDetalheProduto t);

// The statement reading a table's rows of one link value.
QString Selecao(const QString& tabela, const QString& link);

// Columns other writers keep: the stock movement, purchases and sales, the scale keyboard.
extern const QStringList kMantidasMestre;

extern const QString S;
extern const QString N;

// A value's text, trimmed; empty when null.
QString Texto(const QVariant& v);

}  // namespace products::sessao
