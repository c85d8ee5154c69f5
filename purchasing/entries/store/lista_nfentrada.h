#pragma once

#include "framework/startup/store/dtm_conn.h"

#include <QDate>
#include <QIODevice>
#include <QString>

namespace platform::db {
class MemoryTable;
}

namespace purchasing {

// The filters of the entries list; zero or empty fields do not filter.
enum class TPeriodoNFEntrada { peEntrada, peEmissao };
enum class TSituacaoListaNFEntrada { slTodas, slAbertas, slFechadas };
struct TFiltroManutencaoNFEntrada {
    int Codigo = 0;
    int Numero = 0;
    int Fornecedor = 0;
    QDate Inicio, Fim;
    TPeriodoNFEntrada Periodo = TPeriodoNFEntrada::peEntrada;
    TSituacaoListaNFEntrada Situacao = TSituacaoListaNFEntrada::slTodas;
};

// The entries of the filter with their supplier and TEM_XML (1 when the entry holds its
// XML); the period, when both dates are set, includes the whole end day. A start after the
// end is refused (EArgumentoNFEntrada).
void ConsultarListaNFEntrada(platform::db::MemoryTable& Destino,
                             const TFiltroManutencaoNFEntrada& Filtro,
                             const QString& Definicao = framework::kDefinicaoConexao);
// The items of an entry (none for 0) with their values per base unit and the suggested price
// CALC_VLSUGESTAO = (unit + IPI + other − discount + ST) × (1 + margin / 100).
void CarregarItensNFEntrada(platform::db::MemoryTable& Destino, int Nota,
                            const QString& Definicao = framework::kDefinicaoConexao);
void CalcularPrecoSugerido(platform::db::MemoryTable& Itens);
// The entry's stored XML (empty when none), also written to Destino when given.
QString LerXMLNFEntrada(int Nota, QIODevice* Destino = nullptr,
                        const QString& Definicao = framework::kDefinicaoConexao);
// Deletes the entry while it is open; false when no row was deleted (closed elsewhere).
bool ExcluirNFEntradaAberta(int Nota, const QString& Definicao = framework::kDefinicaoConexao);

// The quick search text: empty or a positive whole number; otherwise the warning.
QString ValidarBuscaRapidaNFEntrada(const QString& Texto, int& Numero);
// Where a received note's XML is kept below the program folder:
// ARQUIVOS/NFe_RECEBIDA/<yyyyMM of the entry date>/<key>-nfe.xml. A blank key gives
// "Chave de acesso não informada.", a key without the access key's shape "Chave de acesso
// inválida." (no path is built from it).
QString CaminhoXMLRecebidoNFEntrada(const QString& PastaPrograma, const QString& Chave,
                                    const QDate& Entrada, QString& Erro);

}  // namespace purchasing
