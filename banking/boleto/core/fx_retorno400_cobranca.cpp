// The CNAB 400 return steps several banks read alike.
#include "banking/boleto/core/fx_retorno400_cobranca.h"

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/linha_retorno.h"

namespace banking {

// A title is created only once its line has passed the type test, so lines of other types leave no
// blank title in the list.
void LerTitulosRetorno400(TFxBoleto& boleto, const QStringList& retorno,
                          const std::function<LinhaRetorno(int)>& linhaDe,
                          const std::function<void(LinhaRetorno&, TFxTitulo&)>& ler) {
    boleto.ListadeBoletos.Clear();
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = linhaDe(i);
        if (linha.Copiar(1, 1) == QLatin1String("1")) {
            ler(linha, *boleto.CriarTituloNaLista());
        }
    }
}

void ConferirBancoRetorno400(const TFxBoleto& boleto, const LinhaRetorno& header, int numero,
                             const QString& nome) {
    // The code is compared as a number, so zeros in front of it make no difference.
    if (header.Inteiro(77, 3, -1) != numero) {
        throw EFxBoleto(boleto.NomeArqRetorno + QStringLiteral("não é um arquivo de retorno do ") +
                        nome);
    }
}

QString EspecieLida400(int codigo, const char* sigla99) {
    static constexpr struct {
        int codigo;
        const char* sigla;
    } kEspecies[] = {{1, "DM"}, {2, "NP"}, {3, "CH"},  {4, "LC"},
                     {5, "RC"}, {8, "AS"}, {12, "DS"}, {31, "CC"}};
    // 99 stands outside the table because its text comes from the caller.
    if (codigo == 99) {
        return QString::fromLatin1(sigla99);
    }
    // The codes have gaps (5, 8, 12, 31), so the row is searched for and not indexed.
    for (const auto& e : kEspecies) {
        if (e.codigo == codigo) {
            return QString::fromLatin1(e.sigla);
        }
    }
    return QString();
}

void LerCaracteristicaTitulo400(const LinhaRetorno& linha, TFxTitulo& titulo) {
    const QString carac = linha.Copiar(108, 1);
    // The empty test must come first, as carac[0] needs a character. The check also comes before
    // toInt, which would turn a letter into 0, the same as a written 0.
    if (carac.isEmpty() || carac[0] < QChar('0') || carac[0] > QChar('9')) {
        linha.Falhar(108, 1, QStringLiteral("característica do título não numérica"));
    }
    // In the order of codes 1 to 4, since the index is the code minus 1: code 3 takes entry 2,
    // tcCaucionada.
    static constexpr TFxCaracTitulo kCaracteristicas[] = {tcSimples, tcVinculada, tcCaucionada,
                                                          tcDescontada};
    const int codigo = carac.toInt();
    if (codigo >= 1 && codigo <= 4) {
        titulo.CaracTitulo = kCaracteristicas[codigo - 1];
    }
}

void LerVencimentoRetorno400(const LinhaRetorno& linha, TFxTitulo& titulo, bool seEstrita) {
    // Zeros reach Data only on a strict line with `seEstrita`; otherwise they are passed over
    // here.
    if (linha.Inteiro(147, 6, 0) > 0 || (seEstrita && linha.Estrita())) {
        const platform::base::TDateTime vencimento = linha.Data(147, 2);
        // Needed as well as the test above, since the strict path can get here with zeros.
        if (vencimento > 0) {
            titulo.SetVencimento(vencimento);
        }
    }
}

void LerMotivosRejeicao400(const LinhaRetorno& linha, TFxTitulo& titulo,
                           std::initializer_list<int> posicoes,
                           const std::function<QString(const QString&)>& descricao) {
    for (int pos : posicoes) {
        const QString motivo = linha.Copiar(pos, 2);
        if (motivo == QLatin1String("00")) {
            continue;
        }
        // Both lists grow by one together, so a reason and its text share the same place counted
        // from this call.
        titulo.MotivoRejeicaoComando.append(motivo);
        titulo.DescricaoMotivoRejeicaoComando.append(descricao(motivo));
    }
}

void LerValoresRetorno400(const LinhaRetorno& linha, TFxTitulo& titulo, bool comIOF) {
    titulo.SetValorDocumento(linha.Valor(153, 13));
    titulo.ValorDespesaCobranca = linha.Valor(176, 13);
    // Without `comIOF` positions 215-227 are not read and the title keeps the IOF it had.
    if (comIOF) {
        titulo.ValorIOF = linha.Valor(215, 13);
    }
    titulo.ValorAbatimento = linha.Valor(228, 13);
    titulo.ValorDesconto = linha.Valor(241, 13);
    titulo.ValorRecebido = linha.Valor(254, 13);
    titulo.ValorMoraJuros = linha.Valor(267, 13).ToDouble();
}

}  // namespace banking
