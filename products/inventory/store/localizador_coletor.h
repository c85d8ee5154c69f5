#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/inventory/core/importacao_coletor.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <functional>

namespace platform::db {
class Connection;
}

namespace products {

// The product of a collector code, asked of the database: a barcode of one product gives that
// product; a barcode of several gives 0 without trying the code; otherwise an existing
// product code. 0 when none.
int LocalizarProdutoColetor(platform::db::Connection& Conexao, const QString& Codigo);

// The same rule over the barcode and code maps read once, for a whole reading.
class TLocalizadorProdutoColetor {
public:
    void Carregar(platform::db::Connection& Conexao);
    int Localizar(const QString& Codigo) const;

private:
    // The barcode's product, or -1 for a barcode of several products.
    QHash<QString, int> FBarras;
    QSet<int> FProdutos;
};

// The import window's work apart from the window: reading (maps loaded once per reading),
// the pending lines, and the write, whose undetermined outcome blocks any further import.
class TControleImportacaoInventario {
public:
    explicit TControleImportacaoInventario(QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)),
          FLeitura([this](const QString& c) { return FLocalizador.Localizar(c); }) {}

    enum class TResultado { Gravado, Pendente, NadaLido, Cancelado, Falhou, Bloqueado };

    TImportacaoColetor& Leitura() { return FLeitura; }
    bool GravacaoNaoConfirmada() const { return FGravacaoNaoConfirmada; }
    bool PodeImportar() const { return !FGravacaoNaoConfirmada && FLeitura.Pendencias().isEmpty(); }
    QString UltimoErro() const { return FUltimoErro; }
    int CodigoGravado() const { return FCodigo; }

    // The first press reads the folder; with pending lines it stops for them; a later press
    // (pending panel shown) writes what was read.
    TResultado ImportarArquivos(bool Texto, const QString& Pasta, const QDate& Data);
    // The count from stock.
    TResultado ImportarEstoque(const QDate& Data);
    // "Consultar novamente o código": asks the database afresh; false when nothing matches.
    bool ConsultarNovamente(int Indice);

    // Runs right before each commit (tests cut the link there).
    void DefinirAntesDeConfirmar(std::function<void()> f) { FAntesDeConfirmar = std::move(f); }

private:
    QString FDefinicao;
    TLocalizadorProdutoColetor FLocalizador;
    TImportacaoColetor FLeitura;
    bool FPainelPendencias = false;
    bool FGravacaoNaoConfirmada = false;
    QString FUltimoErro;
    int FCodigo = 0;
    std::function<void()> FAntesDeConfirmar;
};

}  // namespace products
