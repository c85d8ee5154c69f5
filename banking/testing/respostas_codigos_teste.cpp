/*
 * Condenses the answers of a layout's code tables into one hash, so that a test can pin them with
 * a single string. It questions the layout code by code and then kind by kind, feeding each key
 * and answer to the hash in a fixed order. That order, the key texts and the names of the kinds
 * are all part of the result.
 */
#include "banking/testing/respostas_codigos_teste.h"

#include <QCryptographicHash>
#include <exception>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_tipo_ocorrencia.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking::testing {

namespace {

// Inclusive. Changing it changes each pinned digest, even when no table has changed.
constexpr int kMaiorCodigo = 150;

// An answer, or the message of the fault it raised (a layout may refuse a question).
template <typename Pergunta>
QByteArray Resposta(Pergunta pergunta) {
    // A refusal counts as an answer, so the wording of its message is pinned as well.
    try {
        return pergunta().toUtf8();
    } catch (const std::exception& e) {
        return QByteArrayLiteral("falha: ") + e.what();
    }
}

}  // namespace

std::string DigestoDasRespostasDeCodigos(TFxBoleto& boleto, TFxLayoutRemessa formato) {
    const TFxLayoutRemessa anterior = boleto.LayoutRemessa;
    boleto.LayoutRemessa = formato;
    TFxBancoClass& banco = boleto.Banco().BancoClass();
    QCryptographicHash h(QCryptographicHash::Sha256);
    const auto linha = [&h](const QByteArray& chave, const QByteArray& resposta) {
        // The tab and line break keep each answer tied to its key, so text cannot shift between
        // neighbouring entries unnoticed.
        h.addData(chave + '\t' + resposta + '\n');
    };
    for (int c = 0; c <= kMaiorCodigo; ++c) {
        const QByteArray n = QByteArray::number(c);
        linha("tipo " + n,
              Resposta([&] { return NomeTipoOcorrencia(banco.CodOcorrenciaToTipo(c)); }));
        linha("remessa " + n,
              Resposta([&] { return NomeTipoOcorrencia(banco.CodOcorrenciaToTipoRemessa(c)); }));
    }
    // A new occurrence kind adds entries here and so changes the digests of all layouts.
    for (int t = 0; t < kQuantidadeTiposOcorrencia; ++t) {
        const auto tipo = static_cast<TFxTipoOcorrencia>(t);
        const QByteArray nome = NomeTipoOcorrencia(tipo).toUtf8();
        linha("codigo " + nome, Resposta([&] { return banco.TipoOcorrenciaToCod(tipo); }));
        linha("texto " + nome, Resposta([&] { return banco.TipoOcorrenciaToDescricao(tipo); }));
        linha("codigo remessa " + nome,
              Resposta([&] { return banco.TipoOcorrenciaToCodRemessa(tipo); }));
        for (int c = 0; c <= kMaiorCodigo; ++c) {
            const QByteArray n = QByteArray::number(c);
            linha("motivo " + nome + ' ' + n,
                  Resposta([&] { return banco.CodMotivoRejeicaoToDescricao(tipo, c); }));
            // The overload that takes text is asked separately, since a layout may answer it
            // differently from the number.
            linha("motivo lido " + nome + ' ' + n, Resposta([&] {
                      return banco.CodMotivoRejeicaoToDescricao(tipo, CodigoDoisDigitos(c));
                  }));
        }
    }
    boleto.LayoutRemessa = anterior;
    return h.result().toHex().toStdString();
}

}  // namespace banking::testing
