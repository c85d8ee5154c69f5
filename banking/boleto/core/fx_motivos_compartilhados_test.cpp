// The code tables several banks read: each pinned by its row count and a digest of its rows,
// so that an edit made for one bank shows up here before it reaches the others unnoticed.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QString>

#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"

namespace banking {
namespace {

// SHA-256 of the rows as "code<TAB>text<LF>", in table order.
QString Digesto(std::span<const CodigoTexto> tabela) {
    // The hash is fed row by row and order counts, so two swapped rows change the digest even
    // though the row count stays the same. An empty table gives the digest of no input at all.
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const CodigoTexto& linha : tabela) {
        // The tab and the line feed keep the fields apart: without the tab, code 1 with the text
        // "2A" and code 12 with the text "A" would both be hashed as "12A". The text goes in as
        // its raw bytes, so a changed accent or capital counts as a change too.
        h.addData(QByteArray::number(linha.codigo) + '\t' + QByteArray(linha.texto) + '\n');
    }
    // toHex gives 64 lowercase digits, so an expected digest has to be written in lowercase to
    // compare equal.
    return QString::fromLatin1(h.result().toHex());
}

// The same for code-to-kind rows, the kind by its number (the order of the kinds is fixed).
QString Digesto(std::span<const CodigoTipo<TFxTipoOcorrencia>> tabela) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const CodigoTipo<TFxTipoOcorrencia>& linha : tabela) {
        // The cast takes the enumerator's value, so renumbering the kinds changes these digests
        // although no row of the tables was touched.
        h.addData(QByteArray::number(linha.codigo) + '\t' +
                  QByteArray::number(static_cast<int>(linha.tipo)) + '\n');
    }
    return QString::fromLatin1(h.result().toHex());
}

// One expected table: the name a failure prints, a view of the rows, their count and their digest.
// The span copies no rows, so the table behind it has to stay alive until the loop has read it.
struct Tabela {
    const char* nome;
    std::span<const CodigoTexto> linhas;
    std::size_t quantas;
    const char* digesto;
};

TEST(MotivosCompartilhados, TabelasConferemComOsTextosDosBancos) {
    // "liquidado em cartorio" and "liquidado apos baixa" carry the same digest, because both have
    // the same 2 rows in codes, words and order; if the two ever part, one of these entries fails.
    // After an intended edit the digest has to be renewed, and the count as well if rows came or
    // went.
    const Tabela tabelas[] = {
        {"alteracao rejeitada", MotivosBradesco400(toRetornoAlteracaoOutrosDadosRejeitada), 34,
         "eb35a09173eb1664e8c63f5a15337f825b3bba665647a8220e4af72107a5e53b"},
        {"alteracao rejeitada resumida", MotivosAlteracaoRejeitadaResumida400(), 20,
         "8de0a098acee2fbb53e104784aff52df3823af8275b17e554e86faa1712b1b82"},
        {"baixado na agencia", MotivosBradesco400(toRetornoBaixadoInstAgencia), 5,
         "60f8a4ce710a35e186b5cdfaabe7ceef17a0c1cc798712f3381a7138c3d0edb5"},
        {"baixado via arquivo", MotivosBradesco400(toRetornoBaixadoViaArquivo), 2,
         "b8848ff39ef3c1092b80466c08f276bbebb35b2d478431819d8ebaea39176d93"},
        {"baixa rejeitada", MotivosBradesco400(toRetornoBaixaRejeitada), 10,
         "fb324f69b561995bf2975a8dff431da31e7a89867073339acbddebddfbc6fadd"},
        {"comando recusado", MotivosBradesco400(toRetornoComandoRecusado), 37,
         "76b3c65b62df1a37252f8822ed0b13ad418bfe860317cc3111450fd3a0e2c3c5"},
        {"tarifas", MotivosBradesco400(toRetornoDebitoTarifas), 103,
         "1fbd115a6157dad9abac8ca1d40c8744812c2d3e646b5e7f4d023e134b2b3917"},
        {"desagendamento", MotivosBradesco400(toRetornoDesagendamentoDebitoAutomatico), 4,
         "ef18aaf0715322daf20a2b5633d6523965c839bc2e29756f82429238a7e350e3"},
        {"CEP irregular", MotivosBradesco400(toRetornoEntradaRejeitaCEPIrregular), 1,
         "2ec3adb2cc266ee3631e6182d6b375ab5c57943aad510db3c0983860192bb8ea"},
        {"liquidado", MotivosBradesco400(toRetornoLiquidado), 3,
         "aa970d220a35d4283c171669d7b04d9eb8ec7c5d55611db71dfd026c5fa03d60"},
        {"liquidado em cartorio", MotivosBradesco400(toRetornoLiquidadoEmCartorio), 2,
         "511a184e6c59a31e5b9c9a71d0c16177f8c4d8aafa19380aac11555626d67f7d"},
        {"liquidado apos baixa", MotivosBradesco400(toRetornoLiquidadoAposBaixaOuNaoRegistro), 2,
         "511a184e6c59a31e5b9c9a71d0c16177f8c4d8aafa19380aac11555626d67f7d"},
        {"ocorrencias do sacado", MotivosBradesco400(toRetornoOcorrenciasDoSacado), 2,
         "406dd335acb64c61b10b1895f5dba7b841ca2db3388a58f63758514419c25ecd"},
        {"registro confirmado", MotivosBradesco400(toRetornoRegistroConfirmado), 28,
         "4e0186291ef723964e953a4bae2a876762aaf49b60996610261e984b03cd4b01"},
        {"registro recusado", MotivosBradesco400(toRetornoRegistroRecusado), 34,
         "5adad516ecc2594266fce70477b7ce5f0456c5a0df32ee931760f518ec66414a"},
        {"comando recusado 400", MotivosComandoRecusado400(), 83,
         "e6034fedc9127ef8e3a8f44d1431aaf13764c5bcf2c4ac2893561722490345de"},
        {"tarifas 01 a 20", MotivosTarifas(), 20,
         "26c26f689ff902cdd9e2dc60d6e556fc53fef63adb2e96e5f99a75eb7a7c2727"},
        {"liquidacao 240", MotivosLiquidacao240(), 23,
         "44149f290610e2f6326faeb9d68ef316442ca1b765e359464dfe86846c202d2a"},
        {"liquidacao 400", MotivosLiquidacao400(), 7,
         "7246d635912c352cebdc3d1e924c6ff260b4d7f8ee792e348592162d0f2dfee5"},
        {"confirmacao de entrada", MotivosConfirmacaoEntrada(), 5,
         "2079a75f8153d9d6c38e2d82058e04e408bbe261c4386e848a9b73cc9b63ccc4"},
        {"ocorrencias 240 Amazonia e CrediSIS", TextosRetorno240AmazoniaCrediSIS(), 24,
         "2b29cea8d153da7f85a343b23ac06977c7bdee16ba7e5a94c66a752f5bcefd72"},
    };
    for (const Tabela& t : tabelas) {
        // The trace lasts for one pass of the loop and adds the table's name to its failures,
        // which would otherwise show two numbers or two hex strings.
        SCOPED_TRACE(t.nome);
        // The digest alone would catch a lost row, but the count tells what kind of change it was:
        // 4 against 5 is a missing row, while equal counts with unequal digests mean an altered or
        // moved one. Both checks are EXPECT, so one failing table does not keep the rest from
        // being checked.
        EXPECT_EQ(t.linhas.size(), t.quantas);
        EXPECT_EQ(Digesto(t.linhas), QLatin1String(t.digesto));
    }
    // A kind no bank words here has no table.
    EXPECT_TRUE(MotivosBradesco400(toRetornoTituloEmSer).empty());
}

TEST(MotivosCompartilhados, TiposDoRetornoBradescoPorFormato) {
    // Each format has its own table and its own pair of checks, so a row moved from one format to
    // the other fails on both sides. The U suffix keeps the comparison with the unsigned size()
    // free of mixed signs.
    EXPECT_EQ(TiposRetornoBradesco240().size(), 30U);
    EXPECT_EQ(Digesto(TiposRetornoBradesco240()),
              QLatin1String("e04b0e7aa83b1c8ebaf8694a92618b8af0ef4987153be4e5084ac43cef69444f"));
    EXPECT_EQ(TiposRetornoBradesco400().size(), 17U);
    EXPECT_EQ(Digesto(TiposRetornoBradesco400()),
              QLatin1String("ef4ba3031a027719965018f73922997ac9c10d5c5515188b98530f9d3a48bf51"));
}

}  // namespace
}  // namespace banking
