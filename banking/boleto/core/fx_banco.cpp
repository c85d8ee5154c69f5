/*
 * Keeps a process-wide table of layout factories and the holder that turns a collection type into
 * its one live layout object. RegistrarLayout fills the table, SetTipoCobranca takes a factory
 * from it and swaps the layout, and the Montar, Gerar and Ler calls go straight to the object
 * held. Factories are consulted only when the type changes, so a layout has to be registered
 * before its type is selected.
 */
#include "banking/boleto/core/fx_banco.h"

#include <array>
#include <mutex>

#include "banking/boleto/core/fx_banco_pendente.h"
#include "banking/boleto/core/fx_boleto.h"

namespace banking {

namespace {

// One slot per collection type, indexed by the enum value; an empty slot means that no layout is
// registered. The mutex guards the slots.
struct Registro {
    std::mutex trava;
    std::array<FabricaLayout, kQuantidadeTiposCobranca> fabricas;
};

// Built on the first call, so a registration made during static initialisation finds the table
// ready.
Registro& Fabricas() {
    static Registro r;
    return r;
}

std::unique_ptr<TFxBancoClass> CriarLayout(TFxTipoCobranca tipo, TFxBanco* dono) {
    FabricaLayout fabrica;
    if (tipo >= 0 && tipo < kQuantidadeTiposCobranca) {
        // The factory is copied under the lock and called after its release; a factory that used
        // the registry itself would otherwise block on this non-recursive mutex.
        std::lock_guard<std::mutex> g(Fabricas().trava);
        fabrica = Fabricas().fabricas[static_cast<std::size_t>(tipo)];
    }
    if (fabrica) {
        return fabrica(dono);
    }
    if (tipo == cobNenhum || tipo == cobBancoSisprimeAPI || tipo < 0 ||
        tipo >= kQuantidadeTiposCobranca) {
        return std::make_unique<TFxBancoClass>(dono);
    }
    return std::make_unique<TFxBancoPendente>(dono, tipo);
}

}  // namespace

// Layouts already built are not touched. A type out of range registers nothing and gives back an
// empty factory.
FabricaLayout RegistrarLayout(TFxTipoCobranca tipo, FabricaLayout fabrica) {
    if (tipo < 0 || tipo >= kQuantidadeTiposCobranca) {
        return {};
    }
    std::lock_guard<std::mutex> g(Fabricas().trava);
    // After the swap the parameter holds the former factory, which the caller can register again
    // later.
    std::swap(Fabricas().fabricas[static_cast<std::size_t>(tipo)], fabrica);
    return fabrica;
}

TFxBanco::TFxBanco(TFxBoleto* owner) : fxBoleto_(owner) {
    if (owner == nullptr) {
        throw EFxBoleto(QStringLiteral("Aowner deve ser do tipo TFxBoleto"));
    }
    // The base layout fills the place until a type is chosen, so the forwarding methods have an
    // object to call.
    bancoClass_ = std::make_unique<TFxBancoClass>(this);
}

TFxBanco::~TFxBanco() = default;

void TFxBanco::SetTipoCobranca(TFxTipoCobranca valor) {
    if (valor == tipoCobranca_) {
        return;
    }
    // A text equal to the old layout's default is dropped so that the new bank's default replaces
    // it; a text set from outside stays. The old layout must still be in place for this
    // comparison.
    if (localPagamento_ == bancoClass_->GetLocalPagamento()) {
        localPagamento_.clear();
    }
    // If the factory throws, the former layout and type remain.
    std::unique_ptr<TFxBancoClass> novo = CriarLayout(valor, this);
    bancoClass_ = std::move(novo);
    tipoCobranca_ = valor;
    // Fired last, so the handler already sees the new layout and type.
    if (fxBoleto_->OnQuandoAlterarBanco) {
        fxBoleto_->OnQuandoAlterarBanco(*this);
    }
}

QString TFxBanco::LocalPagamento() {
    if (localPagamento_.isEmpty()) {
        localPagamento_ = bancoClass_->GetLocalPagamento();
    }
    return localPagamento_;
}

int TFxBanco::CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                           const QString& convenio) {
    return bancoClass_->CalcularTamMaximoNossoNumero(carteira, nossoNumero, convenio);
}

QString TFxBanco::MontarCampoCarteira(const TFxTitulo& titulo) {
    return bancoClass_->MontarCampoCarteira(titulo);
}

QString TFxBanco::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return bancoClass_->MontarCampoNossoNumero(titulo);
}

QString TFxBanco::MontarCampoCodigoCedente(const TFxTitulo& titulo) {
    return bancoClass_->MontarCampoCodigoCedente(titulo);
}

QString TFxBanco::MontarCodigoBarras(const TFxTitulo& titulo) {
    return bancoClass_->MontarCodigoBarras(titulo);
}

QString TFxBanco::MontarLinhaDigitavel(const QString& codigoBarras, const TFxTitulo& titulo) {
    return bancoClass_->MontarLinhaDigitavel(codigoBarras, titulo);
}

void TFxBanco::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    bancoClass_->GerarRegistroHeader400(numeroRemessa, remessa);
}

void TFxBanco::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    bancoClass_->GerarRegistroTransacao400(titulo, remessa);
}

void TFxBanco::GerarRegistroTrailler400(QStringList& remessa) {
    bancoClass_->GerarRegistroTrailler400(remessa);
}

QString TFxBanco::GerarRegistroHeader240(int numeroRemessa) {
    return bancoClass_->GerarRegistroHeader240(numeroRemessa);
}

QString TFxBanco::GerarRegistroTransacao240(TFxTitulo& titulo) {
    return bancoClass_->GerarRegistroTransacao240(titulo);
}

QString TFxBanco::GerarRegistroTrailler240(const QStringList& remessa) {
    return bancoClass_->GerarRegistroTrailler240(remessa);
}

void TFxBanco::LerRetorno400(const QStringList& retorno) {
    bancoClass_->LerRetorno400(retorno);
}

void TFxBanco::LerRetorno240(const QStringList& retorno) {
    bancoClass_->LerRetorno240(retorno);
}

QString TFxBanco::CalcularNomeArquivoRemessa() {
    return bancoClass_->CalcularNomeArquivoRemessa();
}

QString TFxBanco::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    return bancoClass_->CodMotivoRejeicaoToDescricao(tipo, codMotivo);
}

}  // namespace banking
