#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_tipos.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/fx_boleto_erro.h"

namespace banking {

class TFxBoletoFCClass;

// The component's titles, in insertion order; clearing frees them.
class TListadeBoletos {
public:
    int Count() const { return static_cast<int>(itens_.size()); }
    bool isEmpty() const { return itens_.empty(); }
    TFxTitulo& operator[](int i) const { return *itens_.at(static_cast<std::size_t>(i)); }
    TFxTitulo* Add(std::unique_ptr<TFxTitulo> titulo);
    void Clear() { itens_.clear(); }
    void Reserve(int n) { itens_.reserve(static_cast<std::size_t>(n)); }
    auto begin() const { return itens_.begin(); }
    auto end() const { return itens_.end(); }

private:
    std::vector<std::unique_ptr<TFxTitulo>> itens_;
};

// The bank-slip component: holds the titles, the beneficiary and the bank holder, writes the
// CNAB remittance of its titles and reads CNAB return files into titles. Records are written
// and read by the selected layout; the component formats nothing itself.
class TFxBoleto {
public:
    TFxBoleto();
    ~TFxBoleto();
    TFxBoleto(const TFxBoleto&) = delete;
    TFxBoleto& operator=(const TFxBoleto&) = delete;

    TFxBanco& Banco() const { return *banco_; }
    TFxCedente& Cedente() const { return *cedente_; }

    TFxTitulo* CriarTituloNaLista();

    // The print component (not owned), linked both ways; cleared when either side goes away.
    TFxBoletoFCClass* FxBoletoFC() const { return fxBoletoFC_; }
    void SetFxBoletoFC(TFxBoletoFCClass* valor);
    // Prints (or previews) every title through the print component, after checking that one
    // is linked, that a bank is selected and the mandatory beneficiary data.
    void Imprimir();

    // Writes the remittance of all titles to the stream (Windows-1252, CR LF after every
    // record) and returns the file name chosen; the caller saves the stream under it.
    QString GerarRemessaStream(int NumeroRemessa, QIODevice& stream);
    // Reads a return file from the stream, or from DirArqRetorno/NomeArqRetorno without one,
    // into new titles. On any failure nothing of the file is kept: the list is empty and the
    // beneficiary, the file data and the selected bank are as they were.
    void LerRetorno(QIODevice* stream = nullptr);
    // The title of this component's list that a title read from a return names: the same
    // nosso número by the layout's key (ChaveNossoNumero), whatever width the return carries
    // it in; nullptr when none does.
    TFxTitulo* TituloDoRetorno(const TFxTitulo& retornado) const;
    // Appends the standard instruction lines of the title to the list.
    void AdicionarMensagensPadroes(const TFxTitulo& titulo, QStringList& mensagens) const;

    void ChecarDadosObrigatorios();
    void EhObrigatorioNomeBeneficiario() { banco_->BancoClass().EhObrigatorioNomeBeneficiario(); }
    void EhObrigatorioConta() { banco_->BancoClass().EhObrigatorioConta(); }
    void EhObrigatorioContaDV() { banco_->BancoClass().EhObrigatorioContaDV(); }
    void EhObrigatorioAgencia() { banco_->BancoClass().EhObrigatorioAgencia(); }
    void EhObrigatorioAgenciaDV() { banco_->BancoClass().EhObrigatorioAgenciaDV(); }

    // The collection type of a return file's bank (wallet decides for banks 637 and 643).
    static TFxTipoCobranca GetTipoCobranca(int numeroBanco, const QString& carteira);

    // The clock of the component (dates of headers, file names, processing dates); tests
    // set a fixed one.
    // While a return is read the moment is taken once, for every title of the file.
    QDateTime Agora() const {
        if (congelado_.isValid()) {
            return congelado_;
        }
        return Relogio ? Relogio() : QDateTime::currentDateTime();
    }
    std::function<QDateTime()> Relogio;

    TListadeBoletos ListadeBoletos;
    TFxLayoutRemessa LayoutRemessa = c400;
    QString DirArqRemessa;
    QString NomeArqRemessa;
    QString PrefixArqRemessa;
    QString DirArqRetorno;
    QString NomeArqRetorno;
    int NumeroArquivo = 0;
    TDateTime DataArquivo = 0;
    TDateTime DataCreditoLanc = 0;
    bool LeCedenteRetorno = false;
    bool LerNossoNumeroCompleto = false;
    bool ImprimirMensagemPadrao = true;
    bool RemoveAcentosArqRemessa = true;
    bool Homologacao = false;
    std::function<void(TFxBanco&)> OnQuandoAlterarBanco;
    struct {
        struct {
            QString VersaoDF = QStringLiteral("1.2");
        } WebService;
    } Configuracoes;

private:
    std::unique_ptr<TFxBanco> banco_;
    std::unique_ptr<TFxCedente> cedente_;
    TFxBoletoFCClass* fxBoletoFC_ = nullptr;
    QDateTime congelado_;
};

}  // namespace banking
