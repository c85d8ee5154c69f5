// ABC Brasil CNAB 240: file and batch headers, segments P, Q, R, S and Y (NF-e) per title, the
// trailers counting the records and the titles of each characteristic, and the return (T, U).
#include <array>
#include <cstdlib>
#include <vector>

#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

// An occurrence without a case here goes out as 01, the entry of a title. A new instruction type
// therefore needs its own case, or the bank would be sent a registration. The CNAB 400 detail has
// a separate mapping and does not use this one.
QString Movimento240(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaConcederDesconto:
            return QStringLiteral("07");
        case toRemessaCancelarDesconto:
            return QStringLiteral("08");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaSustarProtestoBaixarTitulo:
            return QStringLiteral("10");
        case toRemessaSustarProtestoManterCarteira:
            return QStringLiteral("11");
        case toRemessaRecusaAlegacaoSacado:
            return QStringLiteral("30");
        default:
            return QStringLiteral("01");
    }
}

// Used for the payer and the guarantor in segment Q. A kind of person outside the three cases
// gives 0, the same code segment Q uses for a title without guarantor.
QString TipoPessoa(TFxPessoa pessoa) {
    switch (pessoa) {
        case pFisica:
            return QStringLiteral("1");
        case pJuridica:
            return QStringLiteral("2");
        case pOutras:
            return QStringLiteral("9");
        default:
            return QStringLiteral("0");
    }
}

}  // namespace

// Runs at the start of each file's header in both formats. Without it a second file made by the
// same object would continue the first one's segment numbers and add its titles to the old totals.
// The four slots follow the index chosen in GerarRegistroTransacao240() and the order the batch
// trailer writes.
void TFxBancoABCBrasil::ReiniciarContadores() {
    TFxBancoClass::ReiniciarContadores();
    ISequencia = 0;
    for (int i = 0; i < 4; ++i) {
        fQtdCobranca[i] = 0;
        fTotalCobranca[i] = Currency();
    }
}

// Must run before the titles, because it clears the counts that they build up and the trailer
// writes. The result is two records in one string, file header and batch header.
QString TFxBancoABCBrasil::GerarRegistroHeader240(int numeroRemessa) {
    ReiniciarContadores();
    const TFxCedente& c = Cedente();
    // The clock is read once and the date is derived from that reading, so date and hour belong
    // together and both headers carry the same day even when the file is made around midnight.
    const QDateTime agora = FxBoleto().Agora();
    const TDateTime hoje = platform::base::DateTimeToTDateTime(agora);
    // Only pJuridica gives 2. Any other kind of person counts as an individual here, unlike
    // segment Q, which tells four cases apart.
    const char* inscricao = c.TipoInscricao() == pJuridica ? "2" : "1";
    using enum TipoCampoCnab;
    // The fields follow each other without a gap up to position 240 (172 + 69 - 1), so widening
    // one means moving every field after it. The agreement code is written twice, at 33-52 and at
    // 53-72.
    const QString arquivo =
        Registro(240, QStringLiteral("header de arquivo CNAB 240"))
            .Montar({
                {1, 8, Fixo, "24600000", "banco, lote e registro"},
                {9, 9, Brancos},
                {18, 1, Fixo, inscricao, "tipo de inscrição"},
                {19, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                {33, 20, Alfa, c.Convenio, "convênio"},
                {53, 20, Alfa, c.Convenio, "convênio"},
                {73, 30, Alfa, c.Nome, "nome do cedente"},
                {103, 30, Alfa, QStringLiteral("BANCO ABC BRASIL"), "nome do banco"},
                {133, 10, Brancos},
                {143, 1, Fixo, "1", "código remessa"},
                {144, 8, Data8, hoje, "data de geração"},
                {152, 6, Fixo, agora.toString(QStringLiteral("hhmmss")), "hora de geração"},
                {158, 6, Num, numeroRemessa, "número da remessa"},
                {164, 3, Fixo, "040", "versão do leiaute"},
                {167, 5, Zeros},
                {172, 69, Brancos},
            });
    // The shared start covers what comes before position 18. The document takes 15 positions here
    // against 14 in the file header, so the agreement code and the name start one position later
    // than they do there.
    const QString lote =
        MontarSobreBase(Registro(240, QStringLiteral("header de lote CNAB 240")),
                        febraban240::InicioHeaderLote(246, 30),
                        {
                            {18, 1, Fixo, inscricao, "tipo de inscrição"},
                            {19, 15, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
                            {34, 20, Alfa, c.Convenio, "convênio"},
                            {54, 20, Alfa, c.Convenio, "convênio"},
                            {74, 30, Alfa, c.Nome, "nome do cedente"},
                            {104, 80, Brancos},
                            {184, 8, Num, numeroRemessa, "número da remessa"},
                            {192, 8, Data8, hoje, "data de gravação"},
                            {200, 8, Zeros},
                            {208, 33, Brancos},
                        });
    // Both records travel as one string, so the number of strings a caller collects is not the
    // number of records in the file. This is why the trailer counts from ISequencia.
    return arquivo + QStringLiteral("\r\n") + lote;
}

// Returns the title's segments P, Q, R and S, plus Y when it has invoices, as one string.
// Characteristic, distribution, protest and write-off codes are checked before any segment is
// numbered, so a title refused for one of them leaves the counters as they were.
QString TFxBancoABCBrasil::GerarRegistroTransacao240(TFxTitulo& titulo) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    const TFxSacadoAvalista& avalista = sacado.SacadoAvalista;
    const QString movimento = Movimento240(titulo.OcorrenciaOriginal.Tipo);
    int caracteristica = 0;
    const char* codigoCarac = nullptr;
    // Two values are chosen together: the slot for the trailer's totals and the code for position
    // 58. They do not run in the same order: bound is slot 1 with code 5, pledged slot 2 with code
    // 3, discounted slot 3 with code 4.
    switch (titulo.CaracTitulo) {
        case tcSimples:
            caracteristica = 0;
            codigoCarac = "1";
            break;
        case tcVinculada:
            caracteristica = 1;
            codigoCarac = "5";
            break;
        case tcCaucionada:
            caracteristica = 2;
            codigoCarac = "3";
            break;
        case tcDescontada:
            caracteristica = 3;
            codigoCarac = "4";
            break;
        default:
            throw EFxBoleto(
                QStringLiteral("O campo característica da cobrança (posição 58 do "
                               "segmento P) aceita apenas cobrança simples, "
                               "vinculada, caucionada ou descontada."));
    }
    // The pointer starts null and is only set by a case; the default throws, so a null text never
    // reaches position 62.
    const char* distribuicao = nullptr;
    switch (c.IdentDistribuicao) {
        case tbBancoDistribui:
            distribuicao = "1";
            break;
        case tbClienteDistribui:
            distribuicao = "2";
            break;
        default:
            throw EFxBoleto(QStringLiteral("Campo IdentDistribuicao do cedente não informado"));
    }
    // A monthly rate is code 2; an amount a day code 1.
    const bool juros = titulo.ValorMoraJuros > 0;
    // Code 3 means no interest. The segment then also writes an empty date and a zero amount, even
    // if the title has a date for interest filled in.
    const char* codigoJuros = !juros ? "3" : titulo.CodigoMoraJuros == cjTaxaMensal ? "2" : "1";
    // A discount needs both an amount and a date. With either one missing the code is 0 and the
    // date stays empty.
    const bool desconto = titulo.ValorDesconto > Currency() && titulo.DataDesconto > 0;
    // The instructions go into the record only: the title keeps them as typed.
    QString protesto = titulo.Instrucao1.trimmed();
    // A protest is requested only when its date falls after the due date. Then a blank instruction
    // becomes 1 and the days between the two dates are sent: five days apart gives code 1 with 05.
    int diasProtesto = 0;
    if (titulo.DataProtesto() > 0 && titulo.DataProtesto() > titulo.Vencimento()) {
        if (protesto.isEmpty()) {
            protesto = QStringLiteral("1");
        } else if (protesto.size() != 1 || !QStringLiteral("01239").contains(protesto)) {
            // The length is tested as well because contains() looks for a substring: 12 or 239
            // would be found in the list although neither is a code.
            throw EFxBoleto(QStringLiteral("Código de protesto informado incorretamente!"));
        }
        diasProtesto = DiasEntre(titulo.Vencimento(), titulo.DataProtesto());
    } else {
        // Without a protest date after the due date, whatever Instrucao1 holds is ignored and the
        // title goes out with code 3 and zero days.
        protesto = QStringLiteral("3");
    }
    // A blank instruction becomes 2. Otherwise exactly one of 1, 2 or 3 is accepted, and the
    // length test keeps out substrings such as 23.
    QString baixa = titulo.Instrucao2.trimmed();
    if (baixa.isEmpty()) {
        baixa = QStringLiteral("2");
    } else if (baixa.size() != 1 || !QStringLiteral("123").contains(baixa)) {
        throw EFxBoleto(QStringLiteral("Código de Baixa/Devolução informado incorretamente!"));
    }
    // The gap is counted without its sign, and a title with no write-off date sends 0. The field
    // has three positions, so the largest number of days it can carry is 999.
    const int diasBaixa =
        titulo.DataBaixa > 0 ? std::abs(DiasEntre(titulo.Vencimento(), titulo.DataBaixa)) : 0;
    const QString nossoNumero = NossoNumeroDezDigitos(titulo);
    // Computed once because segment P writes it twice: alone at position 57 and at the end of the
    // company's text that starts at 196.
    const QString digito = CalcularDigitoVerificador(titulo);

    using enum TipoCampoCnab;
    // Every call uses up one sequence number, so it must run exactly once per segment written, in
    // the order of the file. Two titles without invoices take 1 to 4 and 5 to 8. The movement code
    // is the title's and is the same in all its segments.
    auto inicio = [&](const char* segmento) {
        return std::array<CampoCnab, 5>{
            CampoCnab{1, 8, Fixo, "24600013", "banco, lote e registro"},
            CampoCnab{9, 5, Num, ++ISequencia, "sequencial do registro"},
            CampoCnab{14, 1, Fixo, segmento, "segmento"},
            CampoCnab{15, 1, Brancos},
            CampoCnab{16, 2, Fixo, movimento, "código de movimento"},
        };
    };
    auto montar = [&](const char* segmento, const char* nome,
                      std::initializer_list<CampoCnab> campos) {
        // The vector below keeps pointers and no copies, so this array must stay a named local
        // until Montar() has returned. The caller's list lives until the call ends, which covers
        // the other pointers.
        const auto cabeca = inicio(segmento);
        std::vector<const CampoCnab*> todos;
        for (const CampoCnab& campo : cabeca) {
            todos.push_back(&campo);
        }
        for (const CampoCnab& campo : campos) {
            todos.push_back(&campo);
        }
        return Registro(240, QString::fromUtf8(nome))
            .Montar(todos.data(), static_cast<int>(todos.size()));
    };

    QStringList registros;
    // The number appears in two forms: ten digits at 47-56 with the digit at 57, and as stored on
    // the title, followed by the digit, in the 25 positions from 196. The species is the constant
    // 02 here, while the CNAB 400 detail takes it from the title.
    registros.append(montar(
        "P", "segmento P",
        {
            {18, 20, Alfa, c.Convenio, "convênio"},
            {38, 1, Fixo, "5", "produto"},
            {39, 5, Zeros},
            {44, 3, Num, c.Modalidade.trimmed(), "modalidade"},
            {47, 10, Fixo, nossoNumero, "nosso número"},
            {57, 1, Fixo, digito, "dígito do nosso número"},
            {58, 1, Fixo, codigoCarac, "característica da cobrança"},
            {59, 1, Fixo, "1", "forma de cadastramento"},
            {60, 1, Fixo, "2", "tipo de documento"},
            {61, 1, Fixo, "2", "emissão do boleto"},
            {62, 1, Fixo, distribuicao, "distribuição do boleto"},
            {63, 15, Alfa, titulo.SeuNumero, "seu número"},
            {78, 8, Data8, titulo.Vencimento(), "vencimento"},
            {86, 15, Valor, titulo.ValorDocumento(), "valor do título"},
            {101, 5, Zeros},
            {106, 1, Fixo, "0", "dígito da agência cobradora"},
            {107, 2, Fixo, "02", "espécie"},
            {109, 1, Fixo, titulo.Aceite == atSim ? "S" : "N", "aceite"},
            {110, 8, Data8, titulo.DataDocumento, "data de emissão"},
            {118, 1, Fixo, codigoJuros, "código de juros"},
            {119, 8, Data8, juros ? titulo.DataMoraJuros : TDateTime(0), "data dos juros"},
            {127, 15, Fixo,
             layout::Escalado(juros ? titulo.ValorMoraJuros : 0, 15, "juros de mora"),
             "juros de mora"},
            {142, 1, Fixo, desconto ? "1" : "0", "código de desconto"},
            {143, 8, Data8, desconto ? titulo.DataDesconto : TDateTime(0), "data do desconto"},
            {151, 15, Valor, titulo.ValorDesconto, "valor do desconto"},
            {166, 15, Valor, titulo.ValorIOF, "valor do IOF"},
            {181, 15, Valor, titulo.ValorAbatimento, "valor do abatimento"},
            {196, 25, Alfa, titulo.NossoNumero() + digito, "uso da empresa"},
            {221, 1, Fixo, protesto, "código de protesto"},
            {222, 2, Num, diasProtesto, "dias de protesto"},
            {224, 1, Fixo, baixa, "código de baixa"},
            {225, 3, Num, diasBaixa, "dias para baixa"},
            {228, 2, Fixo, "09", "moeda"},
            {230, 10, Zeros},
            {240, 1, Brancos},
        }));

    // Punctuation is removed and the width fixed at eight before the split, so both parts always
    // have their full size: 01310-100 becomes 01310 at 129-133 and 100 at 134-136.
    const QString cep = CampoNumerico(SomenteNumeros(sacado.CEP), 8, "CEP do sacado");
    // The parts are joined with single spaces even when one is empty, so the result is trimmed
    // again where it is written. Without number and complement it would otherwise end in two
    // spaces.
    const QString endereco = sacado.Logradouro.trimmed() + QChar(' ') + sacado.Numero.trimmed() +
                             QChar(' ') + sacado.Complemento.trimmed();
    // The document decides whether there is a guarantor; without one the type is 0 whatever
    // TipoPessoa says.
    const QString tipoAvalista = avalista.CNPJCPF.trimmed().isEmpty()
                                     ? QStringLiteral("0")
                                     : TipoPessoa(avalista.TipoPessoa);
    registros.append(
        montar("Q", "segmento Q",
               {
                   {18, 1, Fixo, TipoPessoa(sacado.TipoPessoa), "tipo do pagador"},
                   {19, 15, Inscricao, sacado.CNPJCPF.trimmed(), "CNPJ/CPF do pagador"},
                   {34, 40, Alfa, sacado.NomeSacado.trimmed(), "nome do pagador"},
                   {74, 40, Alfa, endereco.trimmed(), "endereço do pagador"},
                   {114, 15, Alfa, sacado.Bairro.trimmed(), "bairro do pagador"},
                   {129, 5, Fixo, cep.left(5), "CEP do pagador"},
                   {134, 3, Fixo, cep.mid(5), "sufixo do CEP"},
                   {137, 15, Alfa, sacado.Cidade.trimmed(), "cidade do pagador"},
                   {152, 2, Alfa, sacado.UF, "UF do pagador"},
                   {154, 1, Fixo, tipoAvalista, "tipo de inscrição do avalista"},
                   {155, 15, Inscricao, avalista.CNPJCPF.trimmed(), "CNPJ/CPF do avalista"},
                   {170, 40, Alfa, avalista.NomeAvalista, "nome do avalista"},
                   {210, 3, Zeros},
                   {213, 28, Brancos},
               }));

    // A fixed fine is code 1 with its amount; a rate code 2 with four decimals.
    const bool multa = titulo.PercentualMulta > 0;
    const char* codigoMulta = !multa ? "0" : titulo.MultaValorFixo ? "1" : "2";
    // PercentualMulta holds either an amount or a rate, as MultaValorFixo tells, and the two are
    // scaled differently. A rate of 2 is written with four decimals as 20000, padded to 15
    // positions.
    const QString valorMulta = !multa ? CampoZeros(15)
                               : titulo.MultaValorFixo
                                   ? layout::Escalado(titulo.PercentualMulta, 15, "multa")
                                   : CampoEscalado(titulo.PercentualMulta, 4, 15, "multa");
    // This segment goes out even without a fine, with code 0, an empty date and a zero amount.
    // Together with P, Q and S it gives every title at least four segments.
    registros.append(
        montar("R", "segmento R",
               {
                   {18, 48, Zeros},
                   {66, 1, Fixo, codigoMulta, "código da multa"},
                   {67, 8, Data8, multa ? titulo.DataMulta : TDateTime(0), "data da multa"},
                   {75, 15, Fixo, valorMulta, "multa"},
                   {90, 151, Brancos},
               }));

    // value() returns an empty text for an index past the end, so a title with one message or none
    // needs no check and leaves those 70 positions without text.
    const QStringList& m = titulo.Mensagem;
    registros.append(montar("S", "segmento S",
                            {
                                {18, 1, Fixo, "1", "tipo de impressão"},
                                {19, 2, Fixo, "01", "linha"},
                                {21, 70, Alfa, m.value(0), "mensagem 1"},
                                {91, 70, Alfa, m.value(1), "mensagem 2"},
                                {161, 2, Fixo, "01", "tipo de caractere"},
                                {163, 78, Brancos},
                            }));

    // The optional segment is written only with at least one invoice, which makes the access to
    // element 0 valid. It also takes a sequence number, so such a title counts five segments.
    if (!titulo.ListaDadosNFe.empty()) {
        const TFxDadosNFe& n1 = titulo.ListaDadosNFe[0];
        const bool segunda = titulo.ListaDadosNFe.size() > 1;
        // The record has room for two invoices. When there is only one, a default-constructed
        // invoice fills the second half, so the same field list serves both cases.
        const TFxDadosNFe n2 = segunda ? titulo.ListaDadosNFe[1] : TFxDadosNFe();
        registros.append(montar("Y", "segmento Y-52",
                                {
                                    {18, 2, Fixo, "52", "identificação do registro opcional"},
                                    {20, 15, Alfa, n1.NumNFe, "número da NF-e"},
                                    {35, 15, Valor, n1.ValorNFe, "valor da NF-e"},
                                    {50, 8, Data8, n1.EmissaoNFe, "emissão da NF-e"},
                                    {58, 44, Num, n1.ChaveNFe.trimmed(), "chave da NF-e"},
                                    {102, 15, Alfa, n2.NumNFe, "número da segunda NF-e"},
                                    {117, 15, Valor, n2.ValorNFe, "valor da segunda NF-e"},
                                    {132, 8, Data8, n2.EmissaoNFe, "emissão da segunda NF-e"},
                                    {140, 44, Num, n2.ChaveNFe.trimmed(), "chave da segunda NF-e"},
                                    {184, 57, Brancos},
                                }));
    }
    // Counted last, after every segment has been built. If a field is refused on the way, the
    // exception leaves before this point and the title does not enter the trailer's totals.
    ++fQtdCobranca[caracteristica];
    fTotalCobranca[caracteristica] += titulo.ValorDocumento();
    return registros.join(QStringLiteral("\r\n"));
}

// The list of records is not used. The counts come from the members the titles have updated, so
// this must run after the last title and before another header clears them.
QString TFxBancoABCBrasil::GerarRegistroTrailler240(const QStringList&) {
    using enum TipoCampoCnab;
    // ISequencia counts segments only; the 2 adds the batch header and this trailer. Two titles
    // without invoices make 8 segments and so 10 records. Each characteristic then takes 23
    // positions, 6 for the number of titles and 17 for their total, starting at 24, 47, 70 and 93.
    const QString lote = Registro(240, QStringLiteral("trailer de lote CNAB 240"))
                             .Montar({
                                 {1, 8, Fixo, "24600015", "banco, lote e registro"},
                                 {9, 9, Brancos},
                                 {18, 6, Num, ISequencia + 2, "registros do lote"},
                                 {24, 6, Num, fQtdCobranca[0], "títulos em cobrança simples"},
                                 {30, 17, Valor, fTotalCobranca[0], "valor em cobrança simples"},
                                 {47, 6, Num, fQtdCobranca[1], "títulos em cobrança vinculada"},
                                 {53, 17, Valor, fTotalCobranca[1], "valor em cobrança vinculada"},
                                 {70, 6, Num, fQtdCobranca[2], "títulos em cobrança caucionada"},
                                 {76, 17, Valor, fTotalCobranca[2], "valor em cobrança caucionada"},
                                 {93, 6, Num, fQtdCobranca[3], "títulos em cobrança descontada"},
                                 {99, 17, Valor, fTotalCobranca[3], "valor em cobrança descontada"},
                                 {116, 125, Brancos},
                             });
    // The 4 adds the two headers and the two trailers of the file: 8 segments give 12 records. The
    // number of batches is the constant 1, because the header routine opens a single batch per
    // file.
    const QString arquivo = Registro(240, QStringLiteral("trailer de arquivo CNAB 240"))
                                .Montar({
                                    {1, 3, Fixo, "246", "banco"},
                                    {4, 4, Fixo, "9999", "lote"},
                                    {8, 1, Fixo, "9", "tipo de registro"},
                                    {9, 9, Brancos},
                                    {18, 6, Fixo, "000001", "lotes do arquivo"},
                                    {24, 6, Num, ISequencia + 4, "registros do arquivo"},
                                    {30, 6, Zeros},
                                    {36, 205, Brancos},
                                });
    return lote + QStringLiteral("\r\n") + arquivo;
}

void TFxBancoABCBrasil::LerRetorno240(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = Linha(retorno, 0);
    // The bank is checked before anything is changed, so a file from another bank leaves the
    // beneficiary and the list of titles as they were.
    if (header.Copiar(1, 3) != QLatin1String("246")) {
        throw EFxBoleto(
            boleto.NomeArqRetorno +
            QStringLiteral(" não é um arquivo de retorno do banco\r\nBanco ABC Brasil"));
    }
    const QString codigo = header.Aparado(33, 20);
    const QString nome = header.Aparado(73, 30);
    const QString documento = layout::Documento(header.Copiar(19, 14)).right(14);
    // The file's beneficiary is taken only when asked; otherwise BeneficiarioRetorno compares
    // it.
    if (boleto.LeCedenteRetorno) {
        c.Nome = nome;
        c.CodigoCedente = codigo;
        c.SetCNPJCPF(documento);
        c.SetTipoInscricao(header.Inteiro(18, 1, 0) == 1 ? pFisica : pJuridica);
    }
    // The titles of an earlier reading or of a remittance are dropped here, so afterwards the list
    // holds only what this file brings.
    boleto.ListadeBoletos.Clear();
    // Day, month and year are read from 144, 146 and 148, the year with four digits. Zeros give
    // the empty date 0.
    boleto.DataArquivo = header.Inteiro(144, 8, 0) > 0 ? header.Data(144, 146, 148, 4) : 0;
    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(158, 6, 0));

    // Remembers the title opened by the latest segment T, so that the U after it completes the
    // same title. The object belongs to the boleto's list; this pointer only refers to it.
    TFxTitulo* t = nullptr;
    // The first line is the header already read and the last is left out as the file's trailer.
    // Lines in between whose position 14 is neither T nor U are passed over without changing the
    // current title.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        const QString segmento = linha.Copiar(14, 1);
        if (segmento == QLatin1String("T")) {
            t = boleto.CriarTituloNaLista();
            t->OcorrenciaOriginal.Tipo =
                CodOcorrenciaToTipo(CodigoNumerico(linha.Copiar(16, 2), 0));
            // The occurrence is read first because it sets how strictly the rest of the line is
            // read. A settlement moves money, so its amounts and dates are held to the strict
            // reading.
            linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo));
            const QString nossoNumero = linha.Copiar(47, fpTamanhoMaximoNossoNum);
            // Tested for every occurrence, strict or not, since this number identifies the title
            // to whoever processes the return.
            if (!SoDigitos(nossoNumero)) {
                linha.Falhar(47, fpTamanhoMaximoNossoNum,
                             QStringLiteral("nosso número não numérico"));
            }
            t->SetNossoNumero(nossoNumero);
            t->SeuNumero = linha.Copiar(59, 15);
            // Both fields take the same 15 positions, so the title can be found by either of them.
            t->NumeroDocumento = t->SeuNumero;
            const QString carteira = linha.Copiar(58, 1);
            if (!SoDigitos(carteira)) {
                linha.Falhar(58, 1, QStringLiteral("carteira não numérica"));
            }
            t->SetCarteira(carteira);
            t->SetValorDocumento(linha.Valor(82, 15));
            t->ValorDespesaCobranca = linha.Valor(199, 15);
            if (linha.Inteiro(74, 8, 0) > 0 || linha.Estrita()) {
                const TDateTime v = linha.Data(74, 76, 78, 4);
                // Even on a strict line an empty date is not handed to the title, so
                // SetVencimento() is only called with a real one.
                if (v > 0) {
                    t->SetVencimento(v);
                }
            }
            t->Sacado.TipoPessoa = linha.Copiar(133, 1) == QLatin1String("1") ? pFisica : pJuridica;
            t->Sacado.CNPJCPF = linha.Aparado(134, 15);
            t->Sacado.NomeSacado = linha.Aparado(149, 40);
            t->MotivoRejeicaoComando.clear();
            t->DescricaoMotivoRejeicaoComando.clear();
            // For this occurrence the eight positions from 214 are taken as one text and not as
            // pairs. The text serves as both code and description, without going through the
            // reason table.
            if (t->OcorrenciaOriginal.Tipo == toRetornoTituloDDARecusadoCIP) {
                t->MotivoRejeicaoComando.append(linha.Copiar(214, 8));
                t->DescricaoMotivoRejeicaoComando.append(linha.Copiar(214, 8));
            } else {
                // Up to five reasons of two positions stand at 214, 216, 218, 220 and 222. Blank
                // pairs and 00 are skipped without ending the search, so a reason after a gap is
                // still found. Code and description are appended together and keep the same index
                // in both lists.
                for (int pos = 214; pos <= 222; pos += 2) {
                    const QString motivo = linha.Copiar(pos, 2);
                    if (motivo.trimmed().isEmpty() || motivo.trimmed() == QLatin1String("00")) {
                        continue;
                    }
                    t->MotivoRejeicaoComando.append(motivo);
                    t->DescricaoMotivoRejeicaoComando.append(
                        CodMotivoRejeicaoToDescricao(t->OcorrenciaOriginal.Tipo, motivo));
                }
            }
            continue;
        }
        if (segmento != QLatin1String("U")) {
            continue;
        }
        // A U without its T would complete no title: the file is damaged.
        if (t == nullptr) {
            // Everything below works through t, so this branch depends on Falhar() not returning.
            linha.Falhar(14, 1, QStringLiteral("segmento U sem o segmento T do título"));
        }
        // Segment U is a line of its own, so strictness is decided again. An amount paid other
        // than zero makes it strict even when the occurrence is not a settlement, because the
        // values and dates below then describe a real payment.
        linha.SetEstrita(EhOcorrenciaLiquidacao(t->OcorrenciaOriginal.Tipo) ||
                         linha.Inteiro(78, 15, 0) != 0);
        t->ValorPago = linha.Valor(78, 15);
        // Both amounts come from positions 78-92; no separate field is read for the amount
        // received.
        t->ValorRecebido = t->ValorPago;
        t->ValorMoraJuros = linha.Valor(18, 15).ToDouble();
        t->ValorDesconto = linha.Valor(33, 15);
        t->ValorAbatimento = linha.Valor(48, 15);
        t->ValorIOF = linha.Valor(63, 15);
        t->ValorOutrasDespesas = linha.Valor(108, 15);
        t->ValorOutrosCreditos = linha.Valor(123, 15);
        // The occurrence date comes from this segment alone, as T is not read for one. Zeros on a
        // line that is not strict leave the title's date as it was.
        if (linha.Inteiro(138, 8, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(138, 140, 142, 4);
        }
        // The credit date follows the same rule, so a title that was not paid can come without
        // one.
        if (linha.Inteiro(146, 8, 0) > 0 || linha.Estrita()) {
            t->DataCredito = linha.Data(146, 148, 150, 4);
        }
    }
}

TabelaBeneficiarioRetorno TFxBancoABCBrasil::BeneficiarioRetorno(const QStringList& retorno) {
    // The length of the first line tells the formats apart: anything other than 240 is treated as
    // CNAB 400. An empty file goes down the CNAB 240 path and gets the common table alone, since
    // there is no header to compare.
    if (!retorno.isEmpty() && retorno[0].size() != 240) {
        TabelaBeneficiarioRetorno t = BeneficiarioCodigoDetalhe400(
            retorno, 18, 20,
            QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2."));
        // Agency and account are declared absent, each with its reason, because this format
        // identifies the beneficiary by the code in the detail and there is nothing to compare for
        // them.
        t.Ausente(ItemBeneficiario::Agencia,
                  QStringLiteral("o retorno CNAB 400 do ABC Brasil nomeia o beneficiário pelo "
                                 "código (18-37 do detalhe), sem agência"));
        t.Ausente(ItemBeneficiario::Conta,
                  QStringLiteral("o retorno CNAB 400 do ABC Brasil nomeia o beneficiário pelo "
                                 "código (18-37 do detalhe), sem conta"));
        return t;
    }
    // CNAB 240: the file header's CNPJ/CPF (19-32), then the beneficiary code (33-52), in the
    // bank's words; a file leaving either blank is another beneficiary's.
    TabelaBeneficiarioRetorno t = BeneficiarioSemConta240(retorno);
    if (!retorno.isEmpty()) {
        t.Definir(DocumentoInvalidoHeader240());
        // Positions 33-52 are the ones LerRetorno240() stores in CodigoCedente when told to take
        // the beneficiary from the file, so the comparison and the reading have to keep the same
        // range.
        t.Definir(
            {ItemBeneficiario::Convenio, 0, 33, 20, Cedente().CodigoCedente,
             QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2."), 0,
             0, false, true});
    }
    return t;
}

}  // namespace banking
