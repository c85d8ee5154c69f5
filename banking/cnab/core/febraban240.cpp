/*
 * Builds the text of CNAB 240 collection records from value structs. A record function lays out
 * its fields as a literal table and hands it to Montar, where MontarCampos merges in the bank's
 * own fields by pointer; the RegistroCnab passed in then checks the positions and writes the
 * values. Nothing is kept between calls, so sequence numbers, record counts and totals come from
 * the caller, who also puts the records in file order. The two Inicio functions return opening
 * fields instead of text, and TrailersCobrancaSimples joins both trailers. A value that does not
 * suit its field raises EFxBoleto when the field is written.
 */
#include "banking/cnab/core/febraban240.h"

#include <iterator>
#include <vector>

#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "platform/fxutil/texto.h"

namespace banking::febraban240 {

using platform::base::Currency;
using platform::base::TDateTime;
using platform::fxutil::SomenteNumeros;
using enum TipoCampoCnab;

namespace {

// `base` (in position order) with the fields of `doBanco` in place of those they cover.
QString MontarCampos(const RegistroCnab& registro, const CampoCnab* inicio,
                     const CampoCnab* termino, Campos doBanco) {
    // A bank's field drops every FEBRABAN field it overlaps; the fields of both are merged in
    // position order (the record's own check catches a bank field that leaves a gap).
    const CampoCnab* campos[128];
    // The array holds addresses into the two initializer lists, not copies. Those lists live until
    // the caller's full expression ends, so the pointers must be used up before this function
    // returns, as they are by the Montar call at the end.
    int n = 0;
    const CampoCnab* banco = doBanco.begin();
    const CampoCnab* const fim = doBanco.end();
    auto incluir = [&](const CampoCnab* campo) {
        // The limit counts the merged fields, of FEBRABAN and bank together. Going past it raises
        // an error before the write, so the array is not overrun; a longer table needs a larger
        // array.
        if (n == static_cast<int>(std::size(campos))) {
            throw EFxBoleto(QStringLiteral("Registro CNAB 240 com campos demais."));
        }
        campos[n++] = campo;
    };
    // One pass over both tables, with `banco` moving forward and not back. It depends on both
    // being in position order: a bank field listed too late would be compared with the wrong
    // FEBRABAN fields. For example, bank fields 9-12 and 13-17 against the FEBRABAN blank 9-17:
    // the blank is skipped, and at the next field, 18, both bank fields end before it and are
    // included first.
    for (const CampoCnab* campo = inicio; campo != termino; ++campo) {
        const int ultima = campo->posicao + campo->tamanho - 1;
        // Bank fields that end before this one starts go in now, which keeps the merged list in
        // position order. One that reaches into this field stays as `banco`, since it may cover
        // the following fields too.
        while (banco != fim && banco->posicao + banco->tamanho - 1 < campo->posicao) {
            incluir(banco++);
        }
        // A shared position is enough to drop the whole FEBRABAN field. A bank field at 33-72 of
        // the file header thus removes 33-52, 53-57, 58, 59-70, 71 and 72, and is itself included
        // when the loop reaches 73.
        if (banco != fim && banco->posicao <= ultima) {
            continue;
        }
        incluir(campo);
    }
    // Bank fields reaching the end of the record have no later FEBRABAN field to bring them in, so
    // they are added here.
    while (banco != fim) {
        incluir(banco++);
    }
    // A dropped field is absent from this list, so its value is not checked: a code left empty
    // raises nothing when the bank's own field covers it.
    return registro.Montar(campos, n);
}

// Bank, batch and record type: the first eight positions of every record.
std::vector<CampoCnab> Prefixo(int banco, const char* lote, const char* tipo) {
    // The number is zero-filled to three positions, so bank 1 opens the record with "001". `lote`
    // and `tipo` are fixed fields and must be exactly four characters and one. They are passed on
    // as pointers, so the characters must outlive the returned fields; string literals do.
    return {
        {1, 3, Num, banco, "número do banco"},
        {4, 4, Fixo, lote, "lote"},
        {8, 1, Fixo, tipo, "tipo de registro"},
    };
}

}  // namespace

// Each record below is written as one table in position order: it is built for every title,
// so it is read in place (no copy, no sort, no allocation besides the record itself).
QString Montar(const RegistroCnab& registro, Campos base, Campos doBanco) {
    // Splits the list into the pointer range the merge walks. Its array belongs to the caller's
    // expression and is not copied here.
    return MontarCampos(registro, base.begin(), base.end(), doBanco);
}

// The fixed fields need values of the exact width: an empty `tipoInscricao` raises an error, and
// so does an invalid `geracao`, whose formatted text is empty. The document has 14 positions here,
// so an 11-digit CPF gets three zeros in front. The last blanks are split into 172-191, 192-211
// and 212-240, so a bank field at 172 of 20 positions replaces the first range and leaves the
// other two in place. A file number above 999999 does not fit and raises an error.
QString HeaderArquivo(const RegistroCnab& registro, const Empresa& e, const Arquivo& a,
                      Campos doBanco) {
    return Montar(
        registro,
        {
            {1, 3, Num, e.banco, "número do banco"},
            {4, 4, Fixo, "0000", "lote"},
            {8, 1, Fixo, "0", "tipo de registro"},
            {9, 9, Brancos},
            {18, 1, Fixo, e.tipoInscricao, "tipo de inscrição"},
            {19, 14, Inscricao, e.documento, "CNPJ/CPF do cedente"},
            {33, 20, Alfa, e.convenio, "convênio"},
            {53, 5, Num, e.agencia, "agência"},
            {58, 1, Alfa, e.agenciaDigito, "dígito da agência"},
            {59, 12, Num, e.conta, "conta"},
            {71, 1, Alfa, e.contaDigito, "dígito da conta"},
            {72, 1, Alfa, e.digitoAgenciaConta, "dígito da agência e conta"},
            {73, 30, Alfa, e.nome, "nome do cedente"},
            {103, 30, Alfa, a.nomeBanco, "nome do banco"},
            {133, 10, Brancos},
            {143, 1, Fixo, "1", "código remessa"},
            {144, 8, Fixo, a.geracao.toString(QStringLiteral("ddMMyyyy")), "data de geração"},
            {152, 6, Fixo, a.geracao.toString(QStringLiteral("HHmmss")), "hora de geração"},
            {158, 6, Num, a.numeroRemessa, "número da remessa"},
            {164, 3, Num, a.versao, "versão do leiaute do arquivo"},
            {167, 5, Zeros},
            {172, 20, Brancos},
            {192, 20, Brancos},
            {212, 29, Brancos},
        },
        doBanco);
}

// The document takes 15 positions here against 14 in the file header, so agreement, agency,
// account and name each start one position later: the agreement is at 34, not 33. Bank fields
// written for one header therefore can't be reused in the other from that point on. The batch
// number is fixed at "0001", the same one the segments and the batch trailer write, so changing it
// means changing them together. The file number has eight digits here and six in the file header,
// which sets the lower limit.
QString HeaderLote(const RegistroCnab& registro, const Empresa& e, const Lote& l, Campos doBanco) {
    return Montar(
        registro,
        {
            {1, 3, Num, e.banco, "número do banco"},
            {4, 4, Fixo, "0001", "lote"},
            {8, 1, Fixo, "1", "tipo de registro"},
            {9, 1, Fixo, "R", "operação"},
            {10, 2, Fixo, "01", "serviço"},
            {12, 2, Brancos},
            {14, 3, Num, l.versao, "versão do leiaute do lote"},
            {17, 1, Brancos},
            {18, 1, Fixo, e.tipoInscricao, "tipo de inscrição"},
            {19, 15, Inscricao, e.documento, "CNPJ/CPF do cedente"},
            {34, 20, Alfa, e.convenio, "convênio"},
            {54, 5, Num, e.agencia, "agência"},
            {59, 1, Alfa, e.agenciaDigito, "dígito da agência"},
            {60, 12, Num, e.conta, "conta"},
            {72, 1, Alfa, e.contaDigito, "dígito da conta"},
            {73, 1, Alfa, e.digitoAgenciaConta, "dígito da agência e conta"},
            {74, 30, Alfa, e.nome, "nome do cedente"},
            {104, 40, Brancos},
            {144, 40, Brancos},
            {184, 8, Num, l.numeroRemessa, "número da remessa"},
            {192, 8, Fixo, l.gravacao.toString(QStringLiteral("ddMMyyyy")), "data de gravação"},
            {200, 8, Zeros},
            {208, 33, Brancos},
        },
        doBanco);
}

// Several codes in TituloP start empty (`carteira`, `emissao`, `distribuicao`, `especie`,
// `codigoDesconto`, `codigoProtesto`, `codigoBaixa`) and are fixed fields, so the caller must fill
// them unless a bank field covers their position; otherwise the record raises an error. Dates left
// at 0 are written as eight zeros. Amounts go out in cents, so 123.45 becomes 000000000012345. The
// interest is scaled to text while the table is being built, even when a bank field covers
// 127-141, so an unusable value fails there too.
QString SegmentoP(const RegistroCnab& registro, const Empresa& e, const Segmento& s,
                  const TituloP& t, Campos doBanco) {
    return Montar(registro,
                  {
                      {1, 3, Num, s.banco, "número do banco"},
                      {4, 4, Fixo, "0001", "lote"},
                      {8, 1, Fixo, "3", "tipo de registro"},
                      {9, 5, Num, s.sequencial, "sequencial do registro"},
                      {14, 1, Fixo, s.segmento, "segmento"},
                      {15, 1, Brancos},
                      {16, 2, Fixo, s.movimento, "movimento"},
                      {18, 5, Num, e.agencia, "agência"},
                      {23, 1, Alfa, e.agenciaDigito, "dígito da agência"},
                      {24, 12, Num, e.conta, "conta"},
                      {36, 1, Alfa, e.contaDigito, "dígito da conta"},
                      {37, 1, Alfa, e.digitoAgenciaConta, "dígito da agência e conta"},
                      {38, 20, Alfa, t.nossoNumero, "nosso número"},
                      {58, 1, Fixo, t.carteira, "carteira"},
                      {59, 1, Fixo, t.cadastramento, "forma de cadastramento"},
                      {60, 1, Fixo, t.tipoDocumento, "tipo de documento"},
                      {61, 1, Fixo, t.emissao, "emissão do boleto"},
                      {62, 1, Fixo, t.distribuicao, "distribuição do boleto"},
                      {63, 15, Alfa, t.numeroDocumento, "número do documento"},
                      {78, 8, Data8, t.vencimento, "vencimento"},
                      {86, 15, Valor, t.valor, "valor do título"},
                      {101, 5, Zeros},
                      {106, 1, Brancos},
                      {107, 2, Fixo, t.especie, "espécie do título"},
                      {109, 1, Fixo, t.aceite ? "A" : "N", "aceite"},
                      {110, 8, Data8, t.dataEmissao, "data de emissão"},
                      {118, 1, Num, t.codigoJuros, "código de juros"},
                      {119, 8, Data8, t.dataJuros, "data de juros"},
                      {127, 15, Fixo, layout::Escalado(t.juros, 15, "juros"), "juros"},
                      {142, 1, Fixo, t.codigoDesconto, "código do desconto"},
                      {143, 8, Data8, t.dataDesconto, "data do desconto"},
                      {151, 15, Valor, t.valorDesconto, "valor do desconto"},
                      {166, 15, Valor, t.valorIOF, "valor do IOF"},
                      {181, 15, Valor, t.valorAbatimento, "valor do abatimento"},
                      {196, 25, Alfa, t.usoEmpresa, "uso da empresa"},
                      {221, 1, Fixo, t.codigoProtesto, "código de protesto"},
                      {222, 2, Num, t.diasProtesto, "dias de protesto"},
                      {224, 1, Fixo, t.codigoBaixa, "código de baixa"},
                      {225, 3, Num, t.diasBaixa, "dias para baixa"},
                      {228, 2, Fixo, "09", "moeda"},
                      {230, 10, Zeros},
                      {240, 1, Brancos},
                  },
                  doBanco);
}

// The segment letter comes from `s`, and Segmento starts with "P", so the caller must set "Q"
// first. The postal code is reduced to its digits before the numeric field sees it: "01310-100" is
// written as 01310100, and more than eight digits raise an error. With no guarantor given, the
// defaults write type "0" and, for the empty document, fifteen zeros. The payer's own type has no
// default and must be one character.
QString SegmentoQ(const RegistroCnab& registro, const Segmento& s, const Pagador& p,
                  Campos doBanco) {
    return Montar(registro,
                  {
                      {1, 3, Num, s.banco, "número do banco"},
                      {4, 4, Fixo, "0001", "lote"},
                      {8, 1, Fixo, "3", "tipo de registro"},
                      {9, 5, Num, s.sequencial, "sequencial do registro"},
                      {14, 1, Fixo, s.segmento, "segmento"},
                      {15, 1, Brancos},
                      {16, 2, Fixo, s.movimento, "movimento"},
                      {18, 1, Fixo, p.tipoInscricao, "tipo de inscrição"},
                      {19, 15, Inscricao, p.documento, "CNPJ/CPF do sacado"},
                      {34, 40, Alfa, p.nome, "nome do sacado"},
                      {74, 40, Alfa, p.endereco, "endereço do sacado"},
                      {114, 15, Alfa, p.bairro, "bairro do sacado"},
                      {129, 8, Num, SomenteNumeros(p.cep), "CEP do sacado"},
                      {137, 15, Alfa, p.cidade, "cidade do sacado"},
                      {152, 2, Alfa, p.uf, "UF do sacado"},
                      {154, 1, Fixo, p.tipoInscricaoAvalista, "tipo de inscrição do avalista"},
                      {155, 15, Inscricao, p.documentoAvalista, "CNPJ/CPF do avalista"},
                      {170, 40, Alfa, p.nomeAvalista, "nome do avalista"},
                      {210, 3, Zeros},
                      {213, 20, Brancos},
                      {233, 8, Brancos},
                  },
                  doBanco);
}

// A TituloR left at its defaults still gives a valid set of values: the codes are "0", and the
// dates and amounts are written as zeros, so a title with just a fine sets the fine and leaves
// both discounts alone. The letter again comes from `s` and has to be set to "R". As with the
// interest in segment P, the fine is scaled to exactly 15 characters before the merge.
QString SegmentoR(const RegistroCnab& registro, const Segmento& s, const TituloR& t,
                  Campos doBanco) {
    return Montar(registro,
                  {
                      {1, 3, Num, s.banco, "número do banco"},
                      {4, 4, Fixo, "0001", "lote"},
                      {8, 1, Fixo, "3", "tipo de registro"},
                      {9, 5, Num, s.sequencial, "sequencial do registro"},
                      {14, 1, Fixo, s.segmento, "segmento"},
                      {15, 1, Brancos},
                      {16, 2, Fixo, s.movimento, "movimento"},
                      {18, 1, Fixo, t.codigoDesconto2, "código do desconto 2"},
                      {19, 8, Data8, t.dataDesconto2, "data do desconto 2"},
                      {27, 15, Valor, t.valorDesconto2, "valor do desconto 2"},
                      {42, 1, Fixo, t.codigoDesconto3, "código do desconto 3"},
                      {43, 8, Data8, t.dataDesconto3, "data do desconto 3"},
                      {51, 15, Valor, t.valorDesconto3, "valor do desconto 3"},
                      {66, 1, Fixo, t.codigoMulta, "código da multa"},
                      {67, 8, Data8, t.dataMulta, "data da multa"},
                      {75, 15, Fixo, layout::Escalado(t.multa, 15, "multa"), "multa"},
                      {90, 10, Brancos},
                      {100, 40, Alfa, t.mensagem3, "mensagem 3"},
                      {140, 40, Alfa, t.mensagem4, "mensagem 4"},
                      {180, 20, Brancos},
                      {200, 8, Zeros},
                      {208, 3, Zeros},
                      {211, 5, Zeros},
                      {216, 1, Brancos},
                      {217, 12, Zeros},
                      {229, 1, Brancos},
                      {230, 1, Brancos},
                      {231, 1, Zeros},
                      {232, 9, Brancos},
                  },
                  doBanco);
}

// The four kinds of collection sit in equal blocks of 23 positions, a count of 6 and an amount of
// 17, so kind i has its count at 24 + 23i and its amount at 30 + 23i; for i = 2 that is 70 and 76.
// The order of the indexes in Totais is therefore part of the layout. Amounts are in cents:
// 1234.56 is written as 00000000000123456. `registrosLote` is written as given, without being
// compared with the titles.
QString TrailerLote(const RegistroCnab& registro, int banco, int registrosLote, const Totais& t,
                    Campos doBanco) {
    return Montar(registro,
                  {
                      {1, 3, Num, banco, "número do banco"},
                      {4, 4, Fixo, "0001", "lote"},
                      {8, 1, Fixo, "5", "tipo de registro"},
                      {9, 9, Brancos},
                      {18, 6, Num, registrosLote, "quantidade de registros do lote"},
                      {24, 6, Num, t.quantidade[0], "quantidade de títulos em cobrança simples"},
                      {30, 17, Valor, t.valor[0], "valor dos títulos em cobrança simples"},
                      {47, 6, Num, t.quantidade[1], "quantidade de títulos em cobrança vinculada"},
                      {53, 17, Valor, t.valor[1], "valor dos títulos em cobrança vinculada"},
                      {70, 6, Num, t.quantidade[2], "quantidade de títulos em cobrança caucionada"},
                      {76, 17, Valor, t.valor[2], "valor dos títulos em cobrança caucionada"},
                      {93, 6, Num, t.quantidade[3], "quantidade de títulos em cobrança descontada"},
                      {99, 17, Valor, t.valor[3], "valor dos títulos em cobrança descontada"},
                      {116, 8, Brancos},
                      {124, 117, Brancos},
                  },
                  doBanco);
}

// The count of batches is fixed at "000001", in line with the "0001" of the batch records, so a
// file with more batches can't use this trailer without a bank field over 18-23. `registros` must
// count the whole file and fit in six digits.
QString TrailerArquivo(const RegistroCnab& registro, int banco, int registros, Campos doBanco) {
    return Montar(registro,
                  {
                      {1, 3, Num, banco, "número do banco"},
                      {4, 4, Fixo, "9999", "lote"},
                      {8, 1, Fixo, "9", "tipo de registro"},
                      {9, 9, Brancos},
                      {18, 6, Fixo, "000001", "quantidade de lotes"},
                      {24, 6, Num, registros, "quantidade de registros"},
                      {30, 6, Zeros},
                      {36, 205, Brancos},
                  },
                  doBanco);
}

// The text is cut every 40 characters without regard to words. A text of 100 characters fills
// messages 1 and 2, leaves 20 characters in message 3 and nothing in 4 and 5, because `mid` past
// the end gives an empty string. Characters from the 201st on are dropped without an error. There
// is no parameter for bank fields, so the merge gets an empty list.
QString SegmentoS(const RegistroCnab& registro, const Segmento& s, const QString& texto) {
    return Montar(registro,
                  {
                      {1, 3, Num, s.banco, "número do banco"},
                      {4, 4, Fixo, "0001", "lote"},
                      {8, 1, Fixo, "3", "tipo de registro"},
                      {9, 5, Num, s.sequencial, "sequencial do registro"},
                      {14, 1, Fixo, s.segmento, "segmento"},
                      {15, 1, Brancos},
                      {16, 2, Fixo, s.movimento, "movimento"},
                      {18, 1, Fixo, "3", "tipo de impressão"},
                      {19, 40, Alfa, texto.mid(0, 40), "mensagem 1"},
                      {59, 40, Alfa, texto.mid(40, 40), "mensagem 2"},
                      {99, 40, Alfa, texto.mid(80, 40), "mensagem 3"},
                      {139, 40, Alfa, texto.mid(120, 40), "mensagem 4"},
                      {179, 40, Alfa, texto.mid(160, 40), "mensagem 5"},
                      {219, 22, Brancos},
                  },
                  {});
}

// These fields are the start of a table and not a whole record: the caller must go on from
// position 18, or the record's check fails.
std::vector<CampoCnab> InicioHeaderArquivo(int banco) {
    std::vector<CampoCnab> campos = Prefixo(banco, "0000", "0");
    campos.emplace_back(9, 9, Brancos);
    return campos;
}

// Like the file version, this ends at 17 and the caller's next field must start at 18. The layout
// version is zero-filled to three digits, so 45 is written as 045, and one above 999 raises an
// error when the record is written.
std::vector<CampoCnab> InicioHeaderLote(int banco, int versao) {
    std::vector<CampoCnab> campos = Prefixo(banco, "0001", "1");
    campos.insert(campos.end(), {
                                    {9, 1, Fixo, "R", "operação"},
                                    {10, 2, Fixo, "01", "serviço"},
                                    {12, 2, Brancos},
                                    {14, 3, Num, versao, "versão do leiaute do lote"},
                                    {17, 1, Brancos},
                                });
    return campos;
}

// Two record objects are taken because each trailer is checked and named in errors by its own. The
// batch count and the file count are separate arguments, and neither is derived from the other.
QString TrailersCobrancaSimples(const RegistroCnab& lote, const RegistroCnab& arquivo, int banco,
                                int registrosLote, int registrosArquivo, int titulos,
                                Currency valor, Campos doBancoLote, Campos doBancoArquivo) {
    // Indexes 1 to 3 keep their zeros, so the other kinds of collection are written as zero titles
    // and zero amounts.
    Totais totais;
    totais.quantidade[0] = titulos;
    totais.valor[0] = valor;
    const QString trailerLote = TrailerLote(lote, banco, registrosLote, totais, doBancoLote);
    // CRLF goes between the trailers and not after the second, so a caller that needs the last
    // line ended must add it. With two 240-position records the result has 240 + 2 + 240 = 482
    // characters.
    return trailerLote + QStringLiteral("\r\n") +
           TrailerArquivo(arquivo, banco, registrosArquivo, doBancoArquivo);
}

}  // namespace banking::febraban240
