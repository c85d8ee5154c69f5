// The fields both Caixa CNAB 400 details write alike.
#include "banking/caixa/core/fx_caixa_detalhe400.h"

#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_layout.h"
#include "platform/fxutil/texto.h"

namespace banking {

// Returns just the shared fields. The caller still has to supply positions 1 to 110 and the gaps
// 157 to 160, 352 to 357 and 390 to 393, which differ between the layouts or stay unused. The
// array size must follow the list: with fewer entries than 25 the rest would be empty fields.
std::array<CampoCnab, 25> CamposDetalheCaixa400(const TFxTitulo& titulo, const QString& especie,
                                                const QString& dataDesconto, double multa,
                                                int sequencial) {
    // Any payer kind other than pFisica is written as "02", a company.
    const TFxSacado& sacado = titulo.Sacado;
    using enum TipoCampoCnab;
    // Fields of kind Fixo receive text already at its full width, which is why interest and fine
    // pass through layout::Escalado first. The address always carries its separators: street "Rua
    // A" with number "10" and no complement gives "Rua A, 10 ", and without a number the comma
    // stays.
    return {{
        {111, 10, Alfa, titulo.NumeroDocumento, "seu número"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 3, Fixo, "104", "banco cobrador"},
        {143, 5, Zeros},
        {148, 2, Fixo, especie, "espécie do título"},
        {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
         "juros de mora"},
        {174, 6, Fixo, dataDesconto, "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo de inscrição do sacado"},
        {221, 14, Inscricao, layout::Documento(sacado.CNPJCPF), "CNPJ/CPF do sacado"},
        {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
        {275, 40, Alfa,
         sacado.Logradouro.trimmed() + QStringLiteral(", ") + sacado.Numero.trimmed() + QChar(' ') +
             sacado.Complemento.trimmed(),
         "endereço do sacado"},
        {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
        {327, 8, Num, platform::fxutil::SomenteNumeros(sacado.CEP), "CEP do sacado"},
        {335, 15, Alfa, sacado.Cidade.trimmed(), "cidade do sacado"},
        {350, 2, Alfa, sacado.UF, "UF do sacado"},
        {358, 10, Fixo, layout::Escalado(multa, 10, "valor da multa"), "valor da multa"},
        {368, 22, Alfa, sacado.SacadoAvalista.NomeAvalista, "nome do avalista"},
        {394, 1, Fixo, "1", "moeda"},
        {395, 6, Num, sequencial, "sequencial do registro"},
    }};
}

}  // namespace banking
