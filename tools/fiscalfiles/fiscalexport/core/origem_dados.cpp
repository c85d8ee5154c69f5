/*
 * Converts column values to four-decimal amounts and serves rows held in memory through the row
 * and source interfaces. TOrigemMemoria keeps a position that Abrir sets before the first row,
 * Proxima moves forward, and Detalhes uses to find the row whose nested sets it reads. Proxima
 * therefore has to return a row before Detalhes can give anything.
 */
#include "tools/fiscalfiles/fiscalexport/core/origem_dados.h"

#include "platform/base/erro.h"

namespace tools::fiscalexport {

platform::base::Currency ValorQuatroDecimais(const QVariant& valor) {
    if (valor.isNull()) {
        return {};
    }
    // A Currency is returned as it is, without a trip through double.
    if (valor.metaType() == QMetaType::fromType<platform::base::Currency>()) {
        return valor.value<platform::base::Currency>();
    }
    return platform::base::Currency::FromDoubleBankers(valor.toDouble());
}

TLinhaMemoria::TLinhaMemoria(std::initializer_list<std::pair<QString, QVariant>> colunas) {
    for (const auto& [nome, valor] : colunas) {
        Colunas.insert(nome, valor);
    }
}

QVariant TLinhaMemoria::Valor(const QString& coluna) const {
    const auto it = Colunas.constFind(coluna);
    if (it == Colunas.constEnd()) {
        throw platform::base::EErro(QStringLiteral("Campo '%1' não encontrado.").arg(coluna));
    }
    return *it;
}

TLinhaMemoria& TLinhaMemoria::Definir(const QString& coluna, const QVariant& valor) {
    Colunas.insert(coluna, valor);
    return *this;
}

void TOrigemMemoria::Abrir(const QDate& inicio, const QDate& fim) {
    Inicio = inicio;
    Fim = fim;
    Aberta = true;
    ++Aberturas;
    posicao_ = -1;
}

const ILinhaDados* TOrigemMemoria::Proxima() {
    // The position stops at the row count, so after the end Detalhes gives nothing and further
    // calls keep returning null.
    if (posicao_ + 1 >= static_cast<qsizetype>(Linhas.size())) {
        posicao_ = static_cast<qsizetype>(Linhas.size());
        return nullptr;
    }
    return &Linhas[static_cast<size_t>(++posicao_)];
}

void TOrigemMemoria::Detalhes(int conjunto, const std::function<void(const ILinhaDados&)>& cada) {
    if (posicao_ < 0 || posicao_ >= static_cast<qsizetype>(Linhas.size())) {
        return;
    }
    const TLinhaMemoria& atual = Linhas[static_cast<size_t>(posicao_)];
    if (conjunto < 0 || conjunto >= static_cast<int>(atual.Conjuntos.size())) {
        return;
    }
    for (const TLinhaMemoria& d : atual.Conjuntos[static_cast<size_t>(conjunto)]) {
        cada(d);
    }
}

}  // namespace tools::fiscalexport
