// The CNAB 400 remittance frame several banks share: header, detail and five-line record.
#include "banking/boleto/core/fx_remessa400_cobranca.h"

#include <QDate>
#include <algorithm>
#include <vector>

#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

// The strings follow the member order of NomesPagador400 (document, name, address, district, CEP,
// city, state). All are plain strings, so two swapped here still compile and put the wrong field
// name in an error.
const NomesPagador400 kNomesPagador400 = {
    "CNPJ/CPF do pagador", "nome do pagador",   "endereço do pagador", "bairro do pagador",
    "CEP do pagador",      "cidade do pagador", "UF do pagador"};
const NomesPagador400 kNomesPagadorPosicoes400 = {"CNPJ/CPF do pagador",
                                                  "nome do pagador",
                                                  "endereço do pagador",
                                                  "bairro do pagador",
                                                  "CEP do pagador (posições 327 a 334)",
                                                  "cidade do pagador",
                                                  "UF do pagador"};
const NomesPagador400 kNomesSacado400 = {
    "CNPJ/CPF do sacado", "nome do sacado",   "endereço do sacado", "bairro do sacado",
    "CEP do sacado",      "cidade do sacado", "UF do sacado"};

// Each field starts where the one before ends (221 + 14 = 235, 235 + 30 = 265 and so on up to 350
// + 2 = 352), so a changed length moves every later start. The detail frame counts on this block
// filling exactly 221 to 351.
std::array<CampoCnab, 8> CamposPagador400(const TFxSacado& sacado, const NomesPagador400& nomes) {
    using enum TipoCampoCnab;
    // The spaces around the number are joined in even when a part is empty: street "Rua A" with
    // neither number nor complement goes in as "Rua A" and two spaces.
    return {{
        {221, 14, Inscricao, sacado.CNPJCPF, nomes.documento},
        {235, 30, Alfa, sacado.NomeSacado, nomes.nome},
        {265, 10, Brancos},
        {275, 40, Alfa,
         sacado.Logradouro + QChar(' ') + sacado.Numero + QChar(' ') + sacado.Complemento,
         nomes.endereco},
        {315, 12, Alfa, sacado.Bairro, nomes.bairro},
        {327, 8, Num, SomenteNumeros(sacado.CEP), nomes.cep},
        {335, 15, Alfa, sacado.Cidade, nomes.cidade},
        {350, 2, Alfa, sacado.UF, nomes.uf},
    }};
}

// The six fields run without a gap from 124 to 214 (213 + 2 = 215 is the first position after
// them); the record's other fields are the caller's to add.
std::array<CampoCnab, 6> CamposAvalista400(const TFxSacadoAvalista& a) {
    using enum TipoCampoCnab;
    return {{
        {124, 14, Inscricao, a.CNPJCPF, "CNPJ/CPF do avalista"},
        {138, 40, Alfa, a.Logradouro + QChar(' ') + a.Numero + QChar(' ') + a.Complemento,
         "endereço do avalista"},
        {178, 12, Alfa, a.Bairro, "bairro do avalista"},
        {190, 8, Num, SomenteNumeros(a.CEP), "CEP do avalista"},
        {198, 15, Alfa, a.Cidade, "cidade do avalista"},
        {213, 2, Alfa, a.UF, "UF do avalista"},
    }};
}

std::vector<CampoCnab> CamposValores400(const TFxTitulo& titulo, const QString& instrucoes) {
    // The first date taken as a real discount date. Anything earlier is replaced by day zero, the
    // value used here for no date, while 1 January 2000 itself is kept.
    const platform::base::TDateTime desde2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    using enum TipoCampoCnab;
    return {
        {157, 4, Fixo, instrucoes, "instruções"},
        {161, 13, Fixo,
         CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora (posições 161 a 173)"),
         "juros de mora"},
        {174, 6, Data6,
         titulo.DataDesconto >= desde2000 ? titulo.DataDesconto : platform::base::TDateTime(0),
         "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
    };
}

// The result keeps the order given and is not sorted, so a caller that needs position order passes
// the lower block as `a`. Since `a` is taken by value, a vector passed as a named variable stays
// as it was.
std::vector<CampoCnab> JuntarCampos(std::vector<CampoCnab> a, std::span<const CampoCnab> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QString ChaveNFe400(const TFxTitulo& titulo, bool zerosSemNota) {
    if (titulo.ListaDadosNFe.empty()) {
        return zerosSemNota ? QString(44, QChar('0')) : QString();
    }
    // Only the first note counts; later ones are ignored. An entry whose key is blank is refused
    // below even with `zerosSemNota`, because the zeros stand for an empty list only.
    const QString chave = titulo.ListaDadosNFe.front().ChaveNFe.trimmed();
    // Both tests are needed: the length alone would let 44 letters through, and the digits alone a
    // key of 43.
    if (chave.size() != 44 || SomenteNumeros(chave) != chave) {
        throw EFxBoleto(QStringLiteral("O campo chave da NF-e (posições 401 a 444) pede os 44 "
                                       "dígitos da chave e recebeu: %1")
                            .arg(chave));
    }
    return chave;
}

QString HeaderCobranca400(const RegistroCnab& registro, const CampoCnab& codigo,
                          const QString& beneficiario, int banco, const QString& nomeBanco,
                          platform::base::TDateTime data,
                          std::initializer_list<CampoCnab> diferencas) {
    using enum TipoCampoCnab;
    // `codigo` goes in third because it must cover 27 to 46: the service ends at 26 (12 + 15 = 27)
    // and the beneficiary's name starts at 47. The blanks end at 394 (101 + 294 = 395), just
    // before the sequence number.
    const std::vector<CampoCnab> quadro = {
        {1, 11, Fixo, "01REMESSA01", "identificação do arquivo"},
        {12, 15, Alfa, QStringLiteral("COBRANCA"), "serviço"},
        codigo,
        {47, 30, Alfa, beneficiario, "nome do beneficiário"},
        {77, 3, Num, banco, "banco"},
        {80, 15, Alfa, nomeBanco, "nome do banco"},
        {95, 6, Data6, data, "data de gravação"},
        {101, 294, Brancos},
        {395, 6, Fixo, "000001", "sequencial do registro"},
    };
    return MontarSobreBase(registro, quadro, diferencas);
}

QString CodigoMovimentoRemessa400(TFxTipoOcorrencia tipo,
                                  std::initializer_list<MovimentoRemessa400> outros) {
    static constexpr MovimentoRemessa400 kComuns[] = {
        {toRemessaBaixar, "02"},
        {toRemessaConcederAbatimento, "04"},
        {toRemessaCancelarAbatimento, "05"},
        {toRemessaAlterarVencimento, "06"},
        {toRemessaProtestar, "09"},
        {toRemessaNaoProtestar, "10"},
    };
    // The common commands are searched before `outros`, so a bank's own row for one of these six
    // is never reached: toRemessaProtestar gives "09" whatever the bank lists.
    for (const MovimentoRemessa400& m : kComuns) {
        if (m.tipo == tipo) {
            return QLatin1String(m.codigo);
        }
    }
    for (const MovimentoRemessa400& m : outros) {
        if (m.tipo == tipo) {
            return QLatin1String(m.codigo);
        }
    }
    // A kind missing from both tables goes out as an entry, without an error, so a new command
    // needs its row in one of them.
    return QStringLiteral("01");
}

// The table is static, so the returned span stays valid after the call.
std::span<const EspecieRemessa400> EspeciesCobranca400() {
    static constexpr EspecieRemessa400 kEspecies[] = {
        {"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"},  {"RC", "05"},
        {"AS", "08"}, {"DS", "12"}, {"CC", "31"},  {"OUT", "99"},
    };
    return kEspecies;
}

// Leaves a miss to the caller, where CodigoEspecie400 passes the species on or throws. The first
// matching row wins if initials are repeated.
std::optional<QString> CodigoDaEspecie400(const QString& especie,
                                          std::span<const EspecieRemessa400> tabela,
                                          Qt::CaseSensitivity sensibilidade) {
    for (const EspecieRemessa400& e : tabela) {
        if (especie.compare(QLatin1String(e.sigla), sensibilidade) == 0) {
            return QString::fromLatin1(e.codigo);
        }
    }
    return std::nullopt;
}

QString CodigoEspecie400(const QString& especie, std::span<const EspecieRemessa400> tabela,
                         Qt::CaseSensitivity sensibilidade) {
    if (std::optional<QString> codigo = CodigoDaEspecie400(especie, tabela, sensibilidade)) {
        return *codigo;
    }
    // With the table of EspeciesCobranca400 and the default case-sensitive comparison, "CHQ" gives
    // "03", "dm" matches no row but has two characters and is written as "dm", and "DMI" throws.
    if (especie.size() != 2) {
        throw EFxBoleto(QStringLiteral("O campo espécie do título (posições 148 a 149) não tem "
                                       "código para \"%1\".")
                            .arg(especie));
    }
    return especie;
}

int DiasProtestoCobranca400(const TFxTitulo& titulo) {
    if (titulo.DiasDeProtesto > 0) {
        return titulo.DiasDeProtesto;
    }
    // Due on the 10th with protest on the 15th gives 5. A protest date before the due date gives a
    // negative count, which DetalheCobranca400 treats as no protest by testing for more than zero.
    return titulo.DataProtesto() > 0 ? static_cast<int>(titulo.DataProtesto() - titulo.Vencimento())
                                     : 0;
}

QString DetalheCobranca400(const RegistroCnab& registro, const TFxCedente& c,
                           const TFxTitulo& titulo, int banco, int sequencia,
                           std::initializer_list<CampoCnab> diferencas,
                           const NomesPagador400& nomes) {
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    // The drawer's document alone decides whether there is a drawer, and the same flag picks the
    // type at 2 and the document at 4, so the two always speak of the same party. The name at 352
    // does not depend on it.
    const bool comSacador = !avalista.CNPJCPF.trimmed().isEmpty();
    const char* inscricao = comSacador ? (avalista.TipoPessoa == pFisica ? "03" : "04")
                                       : (c.TipoInscricao() == pFisica ? "01" : "02");
    const bool multa = titulo.PercentualMulta > 0;
    // PercentualMulta holds the amount too when MultaValorFixo is set. A value of 2 is thus code
    // "1" and 200 (cents) as a fixed fine, but code "2" and 20000 (four decimals) as a rate.
    const char* codigoMulta = !multa ? "0" : titulo.MultaValorFixo ? "1" : "2";
    const QString valorMulta = CampoEscalado(multa ? titulo.PercentualMulta : 0,
                                             titulo.MultaValorFixo ? 2 : 4, 13, "multa");
    // One count feeds both the first instruction at 157 and the days at 392, which keeps them in
    // agreement.
    const int dias = DiasProtestoCobranca400(titulo);
    using enum TipoCampoCnab;
    const std::vector<CampoCnab> quadro = {
        {1, 1, Fixo, "1", "tipo de registro"},
        {2, 2, Fixo, inscricao, "tipo de inscrição"},
        {4, 14, Inscricao, comSacador ? avalista.CNPJCPF : c.CNPJCPF(), "CNPJ/CPF do beneficiário"},
        {38, 25, Alfa, titulo.SeuNumero, "seu número"},
        {74, 16, Brancos},
        {90, 1, Fixo, codigoMulta, "código da multa"},
        {91, 13, Fixo, valorMulta, "multa"},
        {104, 2, Fixo, multa ? "01" : "00", "indicador de multa"},
        {106, 2, Brancos},
        {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
        {121, 6, Data6, titulo.Vencimento(), "vencimento"},
        {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
        {140, 3, Num, banco, "banco"},
        {143, 5, Zeros},
        {150, 1, Fixo, titulo.Aceite == atSim ? "A" : "N", "aceite"},
        {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
        {157, 2, Fixo, dias > 0 ? "00" : "10", "primeira instrução"},
        {159, 2, Fixo, "00", "segunda instrução"},
        {161, 13, Fixo, CampoEscalado(titulo.ValorMoraJuros, 2, 13, "juros de mora"),
         "juros de mora"},
        {174, 6, Data6, titulo.DataDesconto, "data do desconto"},
        {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
        {193, 13, Valor, titulo.ValorIOF, "valor do IOF"},
        {206, 13, Valor, titulo.ValorAbatimento, "valor do abatimento"},
        {219, 2, Fixo, sacado.TipoPessoa == pFisica ? "01" : "02", "tipo do pagador"},
        {352, 30, Alfa, avalista.NomeAvalista, "sacador/avalista"},
        {382, 10, Brancos},
        {392, 2, Num, dias > 0 ? dias : 0, "dias de protesto"},
        {394, 1, Fixo, "0", "moeda"},
        {395, 6, Num, sequencia, "sequencial do registro"},
    };
    std::vector<CampoCnab> campos = quadro;
    const auto pagador = CamposPagador400(sacado, nomes);
    campos.insert(campos.end(), pagador.begin(), pagador.end());
    // The payer's block was appended after the sequence number at 395; sorting by position brings
    // it between 219 and 352, where the frame leaves room for it.
    std::stable_sort(campos.begin(), campos.end(),
                     [](const CampoCnab& a, const CampoCnab& b) { return a.posicao < b.posicao; });
    return MontarSobreBase(registro, campos, diferencas);
}

// `quantas` must stay between 0 and 5: there are five names in kNomes, and a sixth line would make
// the length of the blanks negative (392 - 414).
QString RegistroLinhas400(const RegistroCnab& registro, const QStringList& linhas, int sequencia,
                          int quantas) {
    static const char* const kNomes[] = {"mensagem 1", "mensagem 2", "mensagem 3", "mensagem 4",
                                         "mensagem 5"};
    using enum TipoCampoCnab;
    std::vector<CampoCnab> campos = {{1, 2, Fixo, "20", "tipo de registro"}};
    for (int i = 0; i < quantas; ++i) {
        // QStringList::value gives an empty string past the end, so a list shorter than `quantas`
        // yields blank lines instead of an invalid access.
        campos.push_back({3 + 69 * i, 69, Alfa, linhas.value(i), kNomes[i]});
    }
    // The blanks always end at 394: with two lines they start at 141 and take 254 positions, with
    // five they start at 348 and take 47.
    campos.push_back({3 + 69 * quantas, 392 - 69 * quantas, Brancos});
    campos.push_back({395, 6, Num, sequencia, "sequencial do registro"});
    // The addresses are taken only once `campos` is complete, since a later push_back could move
    // its elements and leave these pointers dangling.
    std::vector<const CampoCnab*> enderecos;
    for (const CampoCnab& campo : campos) {
        enderecos.push_back(&campo);
    }
    return registro.Montar(enderecos.data(), static_cast<int>(enderecos.size()));
}

}  // namespace banking
